#include "map/MapDialogs.h"

#include <QDebug>

namespace thornmere {

void StandInMapDialogs::ShowMessage(TableText text, EventButton) {
    qInfo("MsgFrm: entry %d of table %d", text.Entry, text.Kind);
}

void StandInMapDialogs::ShowMessages() {
    qInfo("MessagesFrm");
}

void StandInMapDialogs::ShowObjectives() {
    qInfo("TipsFrm");
}

void StandInMapDialogs::ShowDialog(std::string_view window) {
    qInfo("%.*s", static_cast<int>(window.size()), window.data());
}

} // namespace thornmere
