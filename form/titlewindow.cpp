/*
 * Builds title windows and registers each one in a FormSet, together with the window it opens
 * next.
 */
#include "titlewindow.h"

#include "centreonscreen.h"

#include <QPushButton>

namespace form {

TitleWindow::TitleWindow(const WindowDefinition &definition, Kind kind, std::function<void()> openNext,
                         FormControls &&controls)
    : FormWindow(definition, controls), m_kind(kind), m_openNext(std::move(openNext))
{
    // Only the instructions kind looks up Command1; a backdrop binds no button.
    if (m_kind == Kind::Instructions) {
        m_startButton = controls.required<QPushButton>(QStringLiteral("Command1"));
        connect(m_startButton, &QPushButton::clicked, this, &TitleWindow::startTest);
    }
}

void TitleWindow::formLoad()
{
    if (m_kind == Kind::Instructions) {
        m_startButton->setEnabled(true);
        return;
    }
    // A backdrop opens the next window from formLoad itself, after centring and showing itself, so
    // the next window is shown after it.
    centreOnScreen(*this);
    showWindow();
    m_openNext();
}

void addTitleWindow(FormSet &forms, const WindowDefinition &definition, TitleWindow::Kind kind,
                    const Opening &next, const QString &owner)
{
    // forms is captured by reference, so the FormSet must outlive every window its factory makes;
    // definition, kind and the next window are copied into the factory.
    forms.add(
        definition.name, definition.source,
        [&forms, definition, kind, next = next.window] {
            return std::make_unique<TitleWindow>(definition, kind, [&forms, next] { forms.show(next); });
        },
        owner);
    forms.opens(definition.name, next);
}

void TitleWindow::startTest()
{
    hideForm();
    m_openNext();
}

} // namespace form
