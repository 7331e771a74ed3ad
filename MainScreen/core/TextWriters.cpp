/*
 * Replaces a control's text with one table entry, clearing first so that old text never stays when
 * nothing is appended.
 */
#include "core/TextWriters.h"

namespace thornmere {

namespace {

void AppendEntry(const TextTables& tables, VarnText& control, int16_t entry, uint8_t kind) {
    control.AppendCodes(tables.Text(kind, entry));
}

} // namespace

void ShowTableText(const TextTables& tables, VarnText& control, int16_t entry, uint8_t kind) {
    control.Clear();
    AppendEntry(tables, control, entry, kind);
}

void FillTableTextBox(const TextTables& tables, VarnText& control, int16_t entry, uint8_t kind) {
    control.Clear();
    // Kind 2 stops here with the control already emptied; kind 3 is appended.
    if (kind >= 3 && kind <= 5) AppendEntry(tables, control, entry, kind);
}

} // namespace thornmere
