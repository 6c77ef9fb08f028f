/*
 * Builds the pages of the players' question base: themes, the questions of a theme, one question
 * with its rating and comments, and the forms to add or edit one. Lists and questions are parsed
 * from the page's data, while the theme name and the draft being edited come from QuestionBase.
 * The question page leaves named nodes for the rating and the comments, and showComments later
 * fills the comment holder. Both forms use the same input names.
 */
#include "pages/QuestionBasePages.h"

#include "elements/SpriteContainer.h"
#include "features/Players.h"
#include "features/Profile.h"
#include "features/QuestionBase.h"
#include "pages/Page.h"
#include "protocol/records/QuestionBaseRecords.h"

#include <QRegularExpression>

namespace {

constexpr int longestQuestion = 300;
constexpr int longestAnswer = 50;
constexpr int longestComment = 200;

/// Players write these texts, so a line break is the only markup that they may hold.
QString withBreaksAs(QString text, const QString& replacement)
{
    // "\r\n" stands before the single characters, so that such a pair counts as one break. "a<br
    // />b\r\nc" with a space as replacement becomes "a b c".
    static const QRegularExpression lineBreak(R"(<br ?/?>|\r\n|[\r\n])");
    return text.replace(lineBreak, replacement);
}

void addHeading(Page& page, const QstBaseQstRecord& question, bool isOwn, QuestionBase& base)
{
    const Markup origin = question.isFromGame ? " (" + page.ln("FromGame") + ")" : Markup();
    const Markup heading = page.ln("QstText") + origin + ":";
    if (!isOwn) {
        page.label(heading, {.font = Font::Big});
        return;
    }
    // The handler keeps its own copy of the question, as the parsed record ends with the function
    // that builds the page.
    Button& edit = page.addButton(
        "Edit", [&base, question] { base.editUserQst(question.id, question.content); },
        {.font = Font::Normal});
    // The heading is limited to what the button leaves, less half a padding between them.
    const qreal room = page.innerWidth() - edit.width() - page.PADDING / 2;
    page.row({&page.addLabel(heading, {.font = Font::Big, .width = room}), &edit}, Align::Justify);
}

// Three coloured bands follow each other: the question, the right answer and the wrong ones. The
// gap is halved for the space within them and set back to a full padding at the end, because what
// follows on the page relies on it.
void addContent(Page& page, const QuestionDraft& content)
{
    const auto add = [&page](const QString& text, qreal alpha) {
        page.paragraph(withBreaksAs(text, "\n"), {.align = Align::Justify, .alpha = alpha});
    };
    page.gap = std::round(page.PADDING / 2);
    page.band(WHITE, 0.5, [&] { add(content.question, 1); });
    // Takes back the gap that follows a band, so that the next one joins it without a stripe
    // between.
    page.y -= page.gap;
    page.band(COLOR5, 0.3, [&] { add(content.rightAnswer, 1); });
    page.y -= page.gap;
    page.band(COLOR6, 0.2, [&] {
        for (const QString& answer : content.wrongAnswers) {
            // Compares addresses and not texts, since two wrong answers may read the same. The
            // paragraph before has already moved on by one gap, so with a padding of 20 and a gap
            // of 10 the missing 10 is added.
            if (&answer != &content.wrongAnswers.front())
                page.y += page.PADDING - page.gap; // One padding between two of them.
            add(answer, 0.8);
        }
    });
    page.gap = page.PADDING;
}

// Text and login are separate because a comment shows its author with a colon, which must not get
// into the lookup.
Link& addPlayerLink(Surface& surface, const QString& text, const QString& login, Font font,
                    Players& players)
{
    return surface.addLink(
        text, [&players, login] { players.showUserInfo(login); }, font);
}

/// A hidden picture with a caption below it.
Node& addVoteIcon(Page& page, const QString& picture, const Caption& caption, qreal side)
{
    Column icon(page.ui, page.addHolder());
    icon.width = 5 * page.PADDING;
    icon.margin = icon.gap = 0;
    icon.node.fillRect({0, 0, icon.width, side}, WHITE, 0); // Room for a finger.
    icon.place(icon.addIcon(picture, side), Align::Center);
    icon.label(caption, {.font = Font::Small, .align = Align::Center});
    // Picture and caption let the tap through to the icon's node, where addRating puts the
    // handler.
    icon.node.setChildrenTakePointer(false);
    icon.node.hide();
    return icon.node;
}

// The rank shows "?" and both icons are hidden at first. The names allow them to be found and
// updated once the rating is known.
void addRating(Page& page, QuestionBase& base)
{
    Label& rank = page.addParagraph(page.ln.labelled("Rank", "?"), {.name = "uq_qst_rank",
                                                                    .font = Font::Big,
                                                                    .align = Align::Center,
                                                                    .width = page.width / 2});
    Node& up = addVoteIcon(page, "uqUp", "Up", rank.height());
    up.setName("uq_rank_up");
    up.onClick([&base] { base.uqRankUp(); });
    Node& down = addVoteIcon(page, "uqDown", "Down", rank.height());
    down.setName("uq_rank_down");
    down.onClick([&base] { base.uqRankDown(); });
    page.row({&up, &rank, &down}, Align::Center);
    // Set after the row has placed all three. The icon pictures are as high as the rank, so equal
    // tops put it beside the pictures and not beside their captions.
    rank.setY(up.y());
    page.paragraph("UQRankTxt", {.font = Font::Small, .align = Align::Justify});
}

// The holder for comments starts at the same height as the button, which showComments hides when
// it fills the holder.
void addRoomForComments(Page& page, QuestionBase& base)
{
    const Button& button =
        page.button("ViewComments", [&base] { base.uqShowComments(); }, {.name = "uq_com_bt"});
    auto& comments = page.node.add<SpriteContainer>();
    comments.setName("uq_comments");
    comments.setY(button.y());
    // An empty node further down marks the room: a button at 500 with a height of 40 puts it at
    // 740.
    page.addHolder().setY(button.y() + 6 * button.height());
}

void addComment(Column& column, const QstBaseComment& comment, Players& players)
{
    column.gap = std::round(column.PADDING / 3);
    column.band(WHITE, 0.5, [&] {
        column.place(
            addPlayerLink(column, comment.author + ':', comment.author, Font::Normal, players));
        column.paragraph(comment.text);
    });
    // Tops up the small gap to a full padding between comments: with a padding of 15 and a gap of
    // 5, 10 is added.
    column.y += column.PADDING - column.gap;
}

// The order of formInputs matters: the question, the right answer, then the wrong ones from index
// 2. It must hold at least two names more than the draft has wrong answers.
void addForm(Page& page, const QuestionDraft& draft)
{
    const auto& names = QuestionBase::formInputs;
    page.input(names[0], {.placeholder = "EnterQst", .maxChars = longestQuestion})
        .setText(draft.question);
    page.input(names[1], {.placeholder = "EnterCorrectAns", .maxChars = longestAnswer})
        .setText(draft.rightAnswer);
    const InputLook wrong{
        .placeholder = "EnterWrongAns", .maxChars = longestAnswer, .font = Font::Normal};
    for (size_t index = 0; index < draft.wrongAnswers.size(); ++index)
        page.input(names[2 + index], wrong).setText(draft.wrongAnswers[index]);
}

} // namespace

void buildQstBasePage(Page& page, QuestionBase& base)
{
    page.setTitle("QstBase");
    page.paragraph("QstBaseTxt", {.align = Align::Justify});
    for (const QstBaseTheme& theme : QstBaseThmList::parse(page.data).themes)
        page.button(theme.name, [&base, theme] { base.goQstBaseThm(theme.id, theme.name); },
                    {.font = Font::Normal});
}

void buildQstBaseThmPage(Page& page, const Profile& profile, QuestionBase& base)
{
    page.setTitle(base.uqThmNm);
    page.button("AddQst", [&base] { base.goQstBaseAdd(); }, {.enabled = profile.mayWrite()});
    const QstBaseQstList list = QstBaseQstList::parse(page.data);
    if (list.questions.empty())
        page.empty();
    // Breaks become spaces, so that a question reads as running text on its button. The handler
    // identifies the question by author and id together.
    for (const auto& [author, id, text] : list.questions)
        page.button(withBreaksAs(text, " ") + "...",
                    [&base, key = QuestionKey{author, id}] { base.goQstBaseQst(key); },
                    {.font = Font::Normal, .shrinks = false});
}

void buildQstBaseQstPage(Page& page, const Session& session, QuestionBase& base, Players& players)
{
    const QstBaseQstRecord question = QstBaseQstRecord::parse(page.data);
    page.setTitle(page.ln("Qst") + " ");
    addHeading(page, question, question.author == session.login(), base);
    addContent(page, question.content);
    page.row({&page.addLabel(page.ln("Author") + ":"),
              &addPlayerLink(page, question.author, question.author, Font::Big, players)},
             Align::Left, page.PADDING / 2);
    addRating(page, base);
    addRoomForComments(page, base);
    // Comes last, when the rating nodes and the comment holder are on the page under their names.
    base.questionShown({question.author, question.id});
}

void showComments(Shell& shell, const QstBaseCommentList& list, QuestionBase& base,
                  Players& players)
{
    // Without the holder the question page is no longer shown, and the comments are dropped.
    Node* holder = shell.content.child("uq_comments");
    if (!holder)
        return;
    cleanContent(*holder);
    // The button is made together with the holder, so it exists whenever the holder was found.
    shell.content.child("uq_com_bt")->hide();
    Column column(shell.ui, *holder);
    const Input& input =
        column.input("uq_comm_txt", {.placeholder = "EnterComment", .maxChars = longestComment});
    // The comment is read from the input at the tap.
    column.button("Send", [&] { base.uqSendComment(input.text()); });
    if (list.comments.empty())
        column.empty();
    for (const QstBaseComment& comment : list.comments)
        addComment(column, comment, players);
    // The comments change the height of the content after the page was built, so scrolling is set
    // up anew.
    shell.scroller.initScroll();
}

// An empty draft gives empty inputs. The send button passes no values, and neither does the one on
// the edit page.
void buildQstBaseAddPage(Page& page, QuestionBase& base)
{
    page.setTitle("AddQst");
    page.label(page.ln.labelled("Thm", base.uqThmNm));
    addForm(page, {});
    page.button("Send", [&base] { base.goQstBaseSend(); });
}

void buildEditUserQstPage(Page& page, QuestionBase& base)
{
    page.setTitle("Edit");
    // The form starts from the draft kept in `base`, not from the page's data.
    addForm(page, base.uqQst);
    page.button("Edit", [&base] { base.editUserQstGo(); });
}
