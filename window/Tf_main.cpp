#include "window/Tf_main.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QTimer>

#include <utility>

#include "gradientbutton/TGradientButton.h"
#include "window/ApplicationIcon.h"
#include "window/FurtherSetCaption.h"
#include "window/MessageBoxes.h"
#include "window/ToneBeeper.h"
#include "window/WindowFont.h"
#include "window/WindowTexts.h"

namespace window {

using gradientbutton::TColor;
using gradientbutton::TGradientButton;

namespace {

constexpr int kClientWidth = 325;
constexpr int kClientHeight = 375;

// The look that all six buttons share.
constexpr TColor kTextHighlight = 0x454545;
constexpr TColor kTextShadow = 0x606060;

std::function<void()> OrDefault(std::function<void()> endApplication) {
    if (endApplication) {
        return endApplication;
    }
    return [] {
        // Before the event loop runs (an end asked for at the start), main sees the
        // request and does not enter it; exit() would make every later loop, the
        // message boxes' too, return at once.
        if (QThread::currentThread()->loopLevel() > 0) {
            QCoreApplication::exit(0);
        }
    };
}

// The picture behind the buttons, read by Qt's own BMP reader: a reader left to guess
// the format would load and ask every image plugin first.
QPixmap BackgroundPicture() {
    QImageReader reader(QStringLiteral(":/redazo/background.bmp"), "bmp");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

Tf_main::Tf_main(switcher::Environment environment, Services services)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      runner_(ShowExceptionBox, OrDefault(std::move(services.endApplication))),
      beeper_(services.beeper ? std::move(services.beeper) : std::make_shared<ToneBeeper>()),
      core_(*this, std::move(environment)) {
    setObjectName(QStringLiteral("f_main"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(WindowFont());
    BuildControls();
    WireHandlers();
    // Centred on the screen when first shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - kClientWidth) / 2,
             area.y() + (area.height() - kClientHeight) / 2);
    }
    Handle(&Tf_main::FormCreate);
}

Tf_main::~Tf_main() = default;

void Tf_main::BuildControls() {
    background = new QLabel(this);
    background->setObjectName(QStringLiteral("background"));
    background->setGeometry(0, 0, kClientWidth, kClientHeight);
    background->setPixmap(BackgroundPicture());
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Created in the tab order, so the first button to take the focus is set 1.
    b_primary = AddButton("b_primary", {12, 218, 300, 25}, kPrimaryText);
    b_secondary = AddButton("b_secondary", {12, 250, 300, 25}, kSecondaryText);
    b_another = AddButton("b_another", {31, 282, 262, 25}, FurtherSetCaption(3));
    b_another->SetTag(3);
    b_less = AddButton("b_less", {12, 282, 18, 25}, kLessText);
    b_more = AddButton("b_more", {294, 282, 18, 25}, kMoreText);
    b_quit = AddButton("b_quit", {12, 338, 300, 25}, kQuitText);
    QWidget::setTabOrder(b_primary, b_secondary);
    QWidget::setTabOrder(b_secondary, b_another);
    QWidget::setTabOrder(b_another, b_less);
    QWidget::setTabOrder(b_less, b_more);
    QWidget::setTabOrder(b_more, b_quit);

    // Window-wide hot keys, whichever button has the focus; they show nothing.
    hk_esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    hk_esc->setObjectName(QStringLiteral("hk_esc"));
    hk_esc->setContext(Qt::WindowShortcut);
    hk_f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    hk_f1->setObjectName(QStringLiteral("hk_f1"));
    hk_f1->setContext(Qt::WindowShortcut);
}

TGradientButton* Tf_main::AddButton(const char* name, QRect geometry, std::string_view text) {
    auto* button = new TGradientButton(this);
    button->SetName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->SetBeginColor(gradientbutton::clSilver);
    button->SetEndColor(gradientbutton::clBlack);
    button->SetGradientStyle(gradientbutton::gs_Vertical);
    button->SetTextStyle(gradientbutton::ts_Raised);
    button->SetTextShadeType(gradientbutton::ss_Heavy);
    button->SetTextHighlight(kTextHighlight);
    button->SetTextShadow(kTextShadow);
    button->SetTabStop(true);
    button->SetFontColor(gradientbutton::clSilver);
    button->SetButtonText(std::string(text));
    return button;
}

void Tf_main::WireHandlers() {
    struct Wiring {
        TGradientButton* button;
        void (Tf_main::*click)();
        void (Tf_main::*enter)();
        void (Tf_main::*exit)();
    };
    const Wiring wiring[] = {
        {b_primary, &Tf_main::b_primaryClick, &Tf_main::b_primaryEnter, &Tf_main::b_primaryExit},
        {b_secondary, &Tf_main::b_secondaryClick, &Tf_main::b_secondaryEnter,
         &Tf_main::b_secondaryExit},
        {b_quit, &Tf_main::b_quitClick, &Tf_main::b_quitEnter, &Tf_main::b_quitExit},
        {b_another, &Tf_main::b_anotherClick, &Tf_main::b_anotherEnter, &Tf_main::b_anotherExit},
        {b_less, &Tf_main::b_lessClick, &Tf_main::b_lessEnter, &Tf_main::b_lessExit},
        {b_more, &Tf_main::b_moreClick, &Tf_main::b_moreEnter, &Tf_main::b_moreExit},
    };
    for (const Wiring& w : wiring) {
        w.button->OnClick = [this, h = w.click] { Handle(h); };
        w.button->OnEnter = [this, h = w.enter] { Handle(h); };
        w.button->OnExit = [this, h = w.exit] { Handle(h); };
    }
    connect(hk_esc, &QShortcut::activated, this, [this] { Handle(&Tf_main::b_quitClick); });
    connect(hk_f1, &QShortcut::activated, this, [this] { Handle(&Tf_main::hk_f1Click); });
}

void Tf_main::Handle(void (Tf_main::*handler)()) {
    runner_.Run([this, handler] { (this->*handler)(); });
}

void Tf_main::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        // The icon once the window is on the screen: reading it takes longer than
        // showing the window.
        QTimer::singleShot(0, this, [this] { setWindowIcon(ApplicationIcon()); });
        Handle(&Tf_main::FormShow);
    }
}

}  // namespace window
