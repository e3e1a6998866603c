# Tree core tests.
