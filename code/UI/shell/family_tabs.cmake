# Sources of the tab, module-button, title-bar and version-dialog family; appended to UI_SHELL_SOURCES.
list(APPEND UI_SHELL_SOURCES
)
