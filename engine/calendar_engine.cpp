#include "calendar_engine.h"
void CalendarEngine::SetReferenceDate() {}
void CalendarEngine::FillMonthTables() {}
void CalendarEngine::FindFirstWeekday() {}
void CalendarEngine::WalkFirstWeekday() {}
void CalendarEngine::StepForwardMonth() {}
void CalendarEngine::StepBackMonth() {}
void CalendarEngine::UpdateFebruary() {}
