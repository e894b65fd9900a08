// What the template code asks of the running viewer. All of it copes with a viewer that has no main window.
#pragma once

#include <QString>

namespace zek::brevet {
class CBrevet;
}

namespace zek::sarvex {

class CTabbedWnd;

brevet::CBrevet* activeRecord();
CTabbedWnd* tabWindow();
void postComboUpdate();
/// Has every view rebuild its title, then those of its graphs.
void announceTitles();
/// Inside a handler: reports the message with the exception being handled as its cause.
void reportTemplateFailure(const QString& message);

} // namespace zek::sarvex
