#include "core/TextWriters.h"

namespace thornmere {

namespace {

void AppendEntry(const TextTables& tables, VarnText& control, int16_t entry, uint8_t kind) {
    for (const int16_t code : tables.Text(kind, entry)) control.AppendCode(static_cast<uint16_t>(code));
}

} // namespace

void ShowTableText(const TextTables& tables, VarnText& control, int16_t entry, uint8_t kind) {
    control.Clear();
    AppendEntry(tables, control, entry, kind);
}

void FillTableTextBox(const TextTables& tables, VarnText& control, int16_t entry, uint8_t kind) {
    control.Clear();
    if (kind >= 3 && kind <= 5) AppendEntry(tables, control, entry, kind);
}

} // namespace thornmere
