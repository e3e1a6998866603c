# Tests of this widget family.
