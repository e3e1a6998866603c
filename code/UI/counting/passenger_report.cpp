#include "passenger_report.h"

PassengerReport::PassengerReport(QWidget* parent) : QWidget(parent) { }

PassengerReport::~PassengerReport() = default;

void PassengerReport::InitReport() { }

void PassengerReport::CloseReport() { }
