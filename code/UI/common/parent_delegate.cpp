#include "parent_delegate.h"

ParentDelegate::ParentDelegate(QObject* parent) : QStyledItemDelegate(parent) { }
