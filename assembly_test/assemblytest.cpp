#include "assemblytest.h"

#include "picturecard.h"
#include "programcontent.h"
#include "questioncard.h"
#include "titlewindow.h"

namespace assemblytest {

using namespace ticket;

namespace {

const QString FirstCard = QStringLiteral("Form1");

} // namespace

QString contentFolder()
{
    return QStringLiteral(":/assembly_test");
}

AssemblyTest::AssemblyTest()
{
    // The sum of points starts at 0; the count and the average start unset and nothing resets them.
    m_totals.totalPoints = 0;
    const ProgramContent content(contentFolder());
    addTitleWindow(m_forms, content.window(QStringLiteral("title")), TitleWindow::Kind::Instructions,
                   FirstCard);
    m_cards = cardsFromFile(content, QStringLiteral("cards.json"));
    for (const AssemblyCard &card : std::as_const(m_cards))
        addCard(card);
}

void AssemblyTest::addCard(const AssemblyCard &card)
{
    std::function<void()> next;
    if (card.next) {
        const QString nextName = formName(*card.next);
        next = [this, nextName] { m_forms.show(nextName); };
    }
    m_forms.add(card.windowName(), [this, card, next]() -> std::unique_ptr<FormWindow> {
        if (card.kind == CardKind::Question)
            return std::make_unique<QuestionCard>(card, m_totals, next);
        return std::make_unique<PictureCard>(card, m_totals, next);
    });
}

void AssemblyTest::start(const QString &firstWindow)
{
    m_forms.show(firstWindow);
}

} // namespace assemblytest
