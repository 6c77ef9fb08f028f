/*
 * Fills a window with one older test: the question, then the right and the wrong answers on bands
 * of two colours, and a footer that leads to the neighbouring tests. The footer is built last,
 * since its height goes to initWin, and raised after that so that it lies over the text. Its
 * handlers hold a copy of the test's id and number, so they do not depend on the record passed in.
 */
#include "pages/TestWindow.h"

#include "features/OlderTests.h"
#include "pages/StudyViews.h"
#include "store/BankText.h"

namespace {

/// As one paragraph, and in sentence case if it is stored in capitals.
QString readable(const QString& stored)
{
    // One small letter anywhere leaves the text as stored; "WHAT IS IT" becomes "What is it".
    const QString text = withoutLineBreaks(stored);
    return text == text.toUpper() ? text.left(1) + text.mid(1).toLower() : text;
}

void addMarkedAnswers(Column& window, const QStringList& answers, Rgb color)
{
    for (const QString& answer : answers) {
        const Button& button =
            window.button(Markup::html(answer), {}, {.font = Font::Normal, .wraps = true});
        // The band is as tall as the wrapped text, so the button has to be laid out first.
        window.node.fillRect({0, button.y(), window.width, button.height()}, color);
    }
}

Node& addFooter(Surface frame, OlderTests& older, OlderTests::Item shown)
{
    Column footer(frame.ui, frame.addHolder());
    footer.gap = footer.PADDING / 2;
    footer.y = footer.gap;
    addBackAndNext(
        footer, [=, &older] { older.goTestBack(shown); }, [=, &older] { older.goTestNext(shown); });
    const QRectF band(0, 0, footer.width, footer.y);
    footer.node.fillRect(band, WHITE); // Keeps the page's text from showing through the buttons.
    footer.node.fillRect(band, COLOR3, 0.5);
    footer.node.setY(frame.layout.contMaxH - footer.node.height());
    return footer.node;
}

} // namespace

void showTestWindow(Windows& windows, OlderTests& older, const OlderTest& test)
{
    Column window = windows.createWin();
    addParts(window, QstPartList::parse(readable(test.text)),
             {.font = Font::Normal,
              .align = Align::Justify,
              .lead = window.ln("Test") + " " + older.testNum + "\n"});
    window.space(-0.5);
    window.gap = window.PADDING / 2;
    addMarkedAnswers(window, test.rightAnswers, COLOR5);
    addMarkedAnswers(window, test.wrongAnswers, COLOR6);
    Node& footer = addFooter({window.ui, *windows.win.node()}, older, {test.id, older.testNum});
    windows.initWin(Windows::White, footer.height());
    footer.raise();
}
