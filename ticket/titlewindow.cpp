/*
 * Shows a title or instructions window and then opens the window named next through the form set.
 * An instructions window waits for its Command1 button; any other kind centres and shows itself,
 * then opens the next window straight away.
 */
#include "titlewindow.h"

#include "centreonscreen.h"

#include <QPushButton>

namespace ticket {

TitleWindow::TitleWindow(const WindowDefinition &definition, Kind kind, std::function<void()> openNext)
    : FormWindow(definition), m_kind(kind), m_openNext(std::move(openNext))
{
    if (m_kind == Kind::Instructions) {
        m_startButton = requiredControl<QPushButton>(QStringLiteral("Command1"));
        connect(m_startButton, &QPushButton::clicked, this, &TitleWindow::startTest);
    }
}

void TitleWindow::formLoad()
{
    // Instructions re-enable their start button on each load and wait for it to be clicked.
    if (m_kind == Kind::Instructions) {
        m_startButton->setEnabled(true);
        return;
    }
    centreOnScreen(*this);
    // Shown first, so the title is on screen before the next window is shown in the same call.
    showWindow();
    m_openNext();
}

void addTitleWindow(FormSet &forms, const WindowDefinition &definition, TitleWindow::Kind kind,
                    const QString &next, const QString &owner)
{
    forms.add(
        definition.name,
        [&forms, definition, kind, next] {
            // forms is captured by reference, so the FormSet must outlive every title window built
            // here.
            return std::make_unique<TitleWindow>(definition, kind, [&forms, next] { forms.show(next); });
        },
        owner);
}

void TitleWindow::startTest()
{
    hideForm();
    m_openNext();
}

} // namespace ticket
