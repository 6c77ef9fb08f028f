#pragma once

#include "features/Feature.h"

/// A question of the player's own, posted as a form to the web site.
class QuestionProposal final : public Feature {
public:
    struct Theme {
        int number;
        QString name;
    };
    struct Texts {
        QString question;
        QString rightAnswer;
        std::array<QString, 3> wrongAnswers;
    };

    explicit QuestionProposal(const FeatureContext& context);

    void goSendQst();
    void goSendQstThm() { pageSwitch.hideContent(PageId::SendQstThmPage); }
    void setSendQstThm(const Theme& theme);
    void sendQst(const Texts& texts);

    std::optional<Theme> sendQstThm; ///< Until the main page is next built.

private:
    QByteArray questionForm(const Texts& texts) const;
    void onAnswered(const std::optional<QByteArray>& body);

    QObject requests;
};
