/*
 * Makes QMessageBox's details button use the program's own texts. A translator is installed once
 * on the application object and answers only for that button's two source strings. For every other
 * string it returns an empty result, so Qt keeps its own text.
 */
#include "window/qt/MessageDetails.h"

#include <QApplication>
#include <QTranslator>

#include <cstring>

#include "text/qt/Windows1251.h"
#include "window/WindowTexts.h"

namespace window {

namespace {

// Translates only the two texts of QMessageBox's details button; everything else
// keeps Qt's own text.
class DetailsButtonTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        // An empty QString sends the lookup on to the next installed translator, and finally to
        // the source text itself.
        if (!context || !sourceText || std::strcmp(context, "QMessageBox") != 0) {
            return {};
        }
        if (std::strcmp(sourceText, "Show Details...") == 0) {
            // The three dots are appended here, so the decoded text is expected without them.
            return text::DecodeWindows1251(kShowDetailsText) + QStringLiteral("...");
        }
        if (std::strcmp(sourceText, "Hide Details...") == 0) {
            return text::DecodeWindows1251(kHideDetailsText) + QStringLiteral("...");
        }
        return {};
    }
};

}  // namespace

void InstallDetailsButtonTexts() {
    // The static is built on the first call only and kept for the process. Its parent is the
    // application object, which deletes it at the end.
    static DetailsButtonTranslator* const translator = [] {
        auto* installed = new DetailsButtonTranslator(QApplication::instance());
        QApplication::installTranslator(installed);
        return installed;
    }();
    (void)translator;
}

}  // namespace window
