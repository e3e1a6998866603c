#include "audio_form.h"

AudioForm::AudioForm(QWidget* parent) : PlaceholderPage(tr("Audio"), parent) {}
