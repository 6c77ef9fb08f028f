#pragma once

#include "features/Feature.h"

/// What names a question of the base.
struct QuestionKey {
    QString author;
    QString id;
};

/// The questions that players write, comment on and vote for.
class QuestionBase final : public Feature {
public:
    using Feature::Feature;

    /// The theme under which the server lists the reported questions.
    static constexpr int reportsTheme = 500;

    /// The names of the form's inputs: the question, the right answer and the three wrong ones.
    static constexpr std::array formInputs{"uq_qst", "uq_ans", "uq_wans1", "uq_wans2", "uq_wans3"};

    void goQstBase();
    void goQstBaseThm(int themeId, const QString& name);
    void backToTheme() { goQstBaseThm(uqThmID, uqThmNm); }
    void goQstBaseQst(const QuestionKey& question);

    /// Asks for the comments and the rating of the question whose page has just been built.
    void questionShown(const QuestionKey& question);
    void uqShowComments();
    void uqSendComment(const QString& comment);

    /// These two ask first.
    void uqRankUp();
    void uqRankDown();
    void uqRankUpGo(bool isSpecial);
    void uqRankDownGo();
    void setUQRank(int value, bool hasVoted);

    void goQstBaseAdd() { pageSwitch.hideContent(PageId::QstBaseAddPage); }
    void goQstBaseSend();
    void clearForm();
    void editUserQst(const QString& id, const QuestionDraft& content);
    void editUserQstGo();

    int uqThmID = 0;
    QString uqThmNm;
    QuestionDraft uqQst; ///< The question being edited, as it was.

private:
    /// Nullopt, with a notice, unless every input is filled.
    std::optional<QuestionDraft> readForm();

    QString uqDt1; ///< The author of the question whose page was built last...
    QString uqDt2; ///< ...and its id.
    QString editedId;
};
