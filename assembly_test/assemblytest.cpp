/*
 * Builds the assembly test from its content folder. It registers a title window and reads the
 * cards, then registers a lazily built window for each card. Every card window shares the one
 * running totals object.
 */
#include "assemblytest.h"

#include "picturecard.h"
#include "questioncard.h"
#include "titlewindow.h"

namespace assemblytest {

using namespace form;

namespace {

const QString CardsFile = QStringLiteral("cards.json");
constexpr int FirstCard = 1;

} // namespace

AssemblyTest::AssemblyTest(const QString &contentFolder) : m_content(contentFolder)
{
    // The sum of points starts at 0; the count and the average start unset and nothing resets them.
    m_totals.totalPoints = 0;
    // The title window is given the first card's form name together with the cards file path.
    addTitleWindow(m_forms, m_content.window(QStringLiteral("title")), TitleWindow::Kind::Instructions,
                   {formName(FirstCard), m_content.path(CardsFile)});
    // Reading throws on bad content, so the constructor fails before any card is registered.
    m_cards = cardsFromFile(m_content, CardsFile);
    for (const AssemblyCard &card : std::as_const(m_cards))
        addCard(card);
}

void AssemblyTest::addCard(const AssemblyCard &card)
{
    // The last card has no next, so its window gets an empty function and no link.
    std::function<void()> next;
    if (card.next) {
        const QString nextName = formName(*card.next);
        next = [this, nextName] { m_forms.show(nextName); };
        m_forms.opens(card.windowName(), {nextName, m_content.path(CardsFile)});
    }
    // The factory copies the card and runs only when the form set needs the window. Question cards
    // get the totals to add to; picture cards only read them.
    m_forms.add(card.windowName(), card.window.source, [this, card, next]() -> std::unique_ptr<FormWindow> {
        if (card.kind == CardKind::Question)
            return std::make_unique<QuestionCard>(card, m_totals, next);
        return std::make_unique<PictureCard>(card, m_totals, next);
    });
    m_forms.requireOpener(card.windowName());
}

void AssemblyTest::start(const QString &firstWindow)
{
    m_forms.show(firstWindow);
}

} // namespace assemblytest
