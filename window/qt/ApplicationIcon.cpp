#include "window/qt/ApplicationIcon.h"

#include <QString>

namespace window {

const QIcon& ApplicationIcon() {
    // Never destroyed: a static object would be destroyed after main has returned, its
    // pixmaps after the application object that they belong to.
    static const QIcon* const icon = new QIcon(QStringLiteral(":/redazo/redazo.ico"));
    return *icon;
}

}  // namespace window
