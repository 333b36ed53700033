// The button's PopupMenu on Qt: opened by the right button's release, the menu key and
// Shift+F10, as a real QMenu driven by its keys while it is open.
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gradientbutton/qt/ButtonTestSupport.h"
#include "text/Windows1251.h"

using namespace gradientbutton;

namespace {

using Log = std::vector<std::string>;

// Counts the context-menu events that reach a widget.
class ContextMenuCounter : public QObject {
  public:
    explicit ContextMenuCounter(QWidget* widget) { widget->installEventFilter(this); }
    int events = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) {
            ++events;
        }
        return false;
    }
};

// A window with the button and another button beside it, an Esc hot key as the program's
// window has one, and a menu of two items on the button. Every event of the button, the
// menu's opening and its items are logged.
class PopupMenuOnQt : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(300, 80);
        button = new GradientButtonWidget(&window);
        button->move(20, 10);
        other = new GradientButtonWidget(&window);
        other->move(20, 45);
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
        escape->setContext(Qt::WindowShortcut);
        QObject::connect(escape, &QShortcut::activated, [this] { log.push_back("hot key Esc"); });
        contextMenus = std::make_unique<ContextMenuCounter>(&window);

        menu.items = {{std::string(text::Windows1251<"Сохранить набор «2.cfg»">),
                       [this] { log.push_back("first item"); }},
                      {std::string(text::Windows1251<"Проверить — набор">),
                       [this] { log.push_back("second item"); }}};
        menu.OnPopup = [this] { log.push_back("popup"); };
        GradientButton& b = button->Button();
        b.SetPopupMenu(&menu);
        b.OnClick = [this] { log.push_back("click"); };
        b.OnEnter = [this] { log.push_back("enter"); };
        b.OnExit = [this] { log.push_back("exit"); };
        other->Button().OnEnter = [this] { log.push_back("other enter"); };
        other->Button().OnExit = [this] { log.push_back("other exit"); };
        b.OnMouseDown = [this](MouseButton which, Modifiers, bool, Point) {
            log.push_back(std::string("mousedown ") + Name(which) + State());
        };
        b.OnMouseUp = [this](MouseButton which, Modifiers, bool, Point) {
            log.push_back(std::string("mouseup ") + Name(which) + State());
        };
        b.OnKeyDown = [this](int key, Modifiers) {
            if (key != Qt::Key_Shift && key != Qt::Key_Control) {
                log.push_back("keydown " + KeyName(key));
            }
        };
        ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    }

    static const char* Name(MouseButton which) {
        return which == MouseButton::Right ? "right" : which == MouseButton::Left ? "left" : "?";
    }
    static std::string KeyName(int key) {
        return key == Qt::Key_Menu ? "Menu" : key == Qt::Key_F10 ? "F10" : std::to_string(key);
    }
    std::string State() const { return button->Button().Pressed() ? " down" : " up"; }
    // The control of the window that has the focus, or had it when the window lost the
    // activation.
    std::string Focus() const {
        QWidget* focus = window.focusWidget();
        return focus == button ? "button" : focus == other ? "other" : focus ? "?" : "none";
    }

    // Once the menu is open: logs its items and where the focus is, then types `keys` into
    // it. `also` runs in the menu's place when given.
    void AnswerMenu(std::vector<Qt::Key> keys, std::function<void(QMenu&)> also = {}) {
        QTimer::singleShot(0, [this, keys, also] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) {
                log.push_back("no menu");
                return;
            }
            std::string items;
            for (const QAction* action : popup->actions()) {
                items += (items.empty() ? "" : " | ") + action->text().toStdString();
            }
            log.push_back("menu: " + items + ", focus " + Focus() + State());
            menuAt = popup->geometry().topLeft();
            if (also) {
                also(*popup);
                return;
            }
            for (const Qt::Key key : keys) {
                QTest::keyClick(popup, key);
            }
        });
    }

    // The events since the last call. The offscreen platform leaves no window active once a
    // popup has closed, where a desktop keeps the window active all along: the window is
    // activated again as it would be there.
    std::vector<std::string> Take() {
        Settle();
        if (!window.isActiveWindow()) {
            ShowActive(window);
        }
        return std::move(log);
    }

    QWidget window;
    GradientButtonWidget* button = nullptr;
    GradientButtonWidget* other = nullptr;
    std::unique_ptr<ContextMenuCounter> contextMenus;
    PopupMenu menu;
    QPoint menuAt;
    Log log;
};

const std::string kItems = "menu: Сохранить набор «2.cfg» | Проверить — набор";

}  // namespace

TEST_F(PopupMenuOnQt, TheRightButtonOpensTheMenuAtItsReleaseWithoutClickOrFocus) {
    other->setFocus();
    Take();
    const QPoint inside(10, 12);
    QTest::mousePress(button, Qt::RightButton, {}, inside);
    EXPECT_EQ(Take(), (Log{"mousedown right up"})) << "nothing opens at the press";
    AnswerMenu({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    QTest::mouseRelease(button, Qt::RightButton, {}, inside);
    EXPECT_EQ(Take(),
              (Log{"mouseup right up", "popup", kItems + ", focus other up", "second item"}));
    EXPECT_EQ(menuAt, button->mapToGlobal(inside)) << "the menu opens at the pointer";
    EXPECT_EQ(Focus(), "other");
    EXPECT_FALSE(button->Button().Pressed());
    EXPECT_EQ(contextMenus->events, 0) << "Qt's own context menu reached the window";
}

TEST_F(PopupMenuOnQt, KeysOpenTheFocusedButtonsMenuBelowIt) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    const Case cases[] = {
        {"menu key", Qt::Key_Menu, Qt::NoModifier, true},
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, true},
        {"F10", Qt::Key_F10, Qt::NoModifier, false},
        {"Ctrl+Shift+F10", Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->setFocus();
        Take();
        AnswerMenu({Qt::Key_Down, Qt::Key_Return});
        QTest::keyClick(button, c.key, c.modifiers);
        const std::string key = KeyName(c.key);
        if (c.opens) {
            EXPECT_EQ(Take(),
                      (Log{"keydown " + key, "popup", kItems + ", focus button up", "first item"}));
            EXPECT_EQ(menuAt, button->mapToGlobal(QPoint(0, button->height())));
        } else {
            EXPECT_EQ(Take(), (Log{"keydown " + key, "no menu"}));
        }
        EXPECT_EQ(Focus(), "button");
        EXPECT_EQ(contextMenus->events, 0);
    }
}

TEST_F(PopupMenuOnQt, EscClosesTheMenuWithoutChoosingAndWithoutTheWindowsHotKey) {
    button->setFocus();
    Take();
    AnswerMenu({Qt::Key_Down, Qt::Key_Escape});
    QTest::keyClick(button, Qt::Key_Menu);
    QTest::keyRelease(button, Qt::Key_Escape);  // the release of the menu's Esc follows the focus
    EXPECT_EQ(Take(), (Log{"keydown Menu", "popup", kItems + ", focus button up"}));
    EXPECT_EQ(Focus(), "button");
    EXPECT_TRUE(window.isVisible());
    // With the menu closed, Esc is the window's again.
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_EQ(Take(), (Log{"hot key Esc"}));
}

TEST_F(PopupMenuOnQt, QtsOwnContextMenuEventsOpenNothing) {
    button->setFocus();
    Take();
    AnswerMenu({Qt::Key_Escape});
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                            button->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(button, &byKey);
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(5, 5),
                              button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &byMouse);
    EXPECT_EQ(Take(), (Log{"no menu"}));
    EXPECT_EQ(contextMenus->events, 0) << "passed on to the window";
}

TEST_F(PopupMenuOnQt, AButtonDeletedWhileItsMenuIsOpenChoosesNothing) {
    Take();
    AnswerMenu({}, [this](QMenu&) { delete button; });
    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(Take(), (Log{"mousedown right up", "mouseup right up", "popup",
                           kItems + ", focus button up", "other enter"}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
