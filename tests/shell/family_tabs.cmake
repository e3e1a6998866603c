# Tests of the tab, module-button, title-bar and version-dialog family.
