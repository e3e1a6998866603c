# The client's languages: the code the language list stores (settings 901) and the
# Qt locale of its translation file lang_<code>.ts. The texts in the code are English,
# so the English file only mirrors them: its translations stay empty.
set(HALVERN_LANGUAGES Chs Eng)
set(HALVERN_LOCALE_Chs zh_CN)
set(HALVERN_LOCALE_Eng en)
set(HALVERN_SOURCE_LANGUAGE Eng)
