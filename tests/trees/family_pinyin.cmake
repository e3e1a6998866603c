# Pinyin tests.
