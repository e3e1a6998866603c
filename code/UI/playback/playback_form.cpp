#include "playback_form.h"

PlayBackForm::PlayBackForm(int screen, QWidget* parent) : PlaceholderPage(tr("Playback"), parent), m_nScreen(screen) {}
