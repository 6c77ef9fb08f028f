/*
 * Checks the parsers that turn the text of study replies into records. Each record type has its
 * own separators, so the samples put one type's separators into another type's text, and they
 * leave fields out, empty or in excess. The expected values show which positions are kept,
 * skipped, limited or filled with a default.
 */
#include "protocol/records/QuestionBaseRecords.h"
#include "protocol/records/SymptomRecords.h"
#include "protocol/records/WayRecords.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(QstPartList, OnlyPlainDigitsNameAPicture)
{
    // The text is cut at [img]; the empty piece between two adjoining marks is dropped. A piece of
    // ASCII digits is a picture, whereas 12a and the Arabic digit stay text. The last flag is true
    // for the first part alone.
    EXPECT_THAT(QstPartList::parse("Look[img]123[img][img]12a[img]٣").parts,
                ElementsAre(FieldsAre("Look", false, true), FieldsAre("123", true, false),
                            FieldsAre("12a", false, false), FieldsAre("٣", false, false)));
}

TEST(TaskStarsList, KeepsPositionsAndCountsWhatIsMissingAsNone)
{
    // Categories and questions count from 1. The empty question keeps its place, so question 3 of
    // category 1 has the 2. In category 3 the values are limited to 0 to 3: 1 + 3 + 0 = 4, and
    // with the 5 of category 1 the total is 9.
    const auto stars = TaskStarsList::parse("3//2!!1/99/-4");
    EXPECT_EQ(stars.ofQuestion(1, 3), 2);
    EXPECT_EQ(stars.ofQuestion(1, 4), 0);
    EXPECT_EQ(stars.ofQuestion(0, 0), 0);
    EXPECT_EQ(stars.ofCategory(2), 0);
    EXPECT_EQ(stars.ofCategory(3), 4);
    EXPECT_EQ(stars.ofCategory(4), 0);
    EXPECT_EQ(stars.total(), 9);
}

TEST(WayRecords, ReadCategoriesAndQuestions)
{
    EXPECT_THAT(WayCategoryList::parse("2/Physiology/10").categories,
                ElementsAre(FieldsAre(2, "Physiology", 10)));
    EXPECT_THAT(TaskQstList::parse("1/Heart").questions, ElementsAre(FieldsAre(1, "Heart")));
    // The field after the number, here x, is skipped, and an empty answer keeps its position.
    EXPECT_THAT(TaskQstRecord::parse("Heart!Why?[img]4!2!x!a!!c"),
                FieldsAre("Heart", FieldsAre(SizeIs(2)), 2, ElementsAre("a", "", "c")));
    // Twelve pieces follow the number; one is skipped and the remaining eleven are cut to nine.
    EXPECT_THAT(TaskQstRecord::parse("T!Q!3!" + QString("!a").repeated(12)).answers, SizeIs(9));
    EXPECT_THAT(TaskQstRecord::parse("T").answers, IsEmpty());
}

TEST(WayRecords, ReadVerdicts)
{
    EXPECT_THAT(TaskRightAnswerRecord::parse(ReplyFrame::parse("ok#68#2#x#30/1/4#3/2#60")),
                FieldsAre(2, "30", 1, 4, Property(&TaskStarsList::total, 5), 60));
    // Zero attempts left is a real value and must stay distinct from a reply that does not tell
    // the number.
    EXPECT_THAT(TaskWrongAnswerRecord::parse(ReplyFrame::parse("error#53#4#0#300")),
                FieldsAre(4, Optional(0), 300));
    EXPECT_FALSE(TaskWrongAnswerRecord::parse(ReplyFrame::parse("error#53#4")).attemptsLeft);
}

TEST(QuestionBaseRecords, EachHasItsOwnSeparators)
{
    EXPECT_THAT(QstBaseThmList::parse("1/Anatomy*2/Wow!").themes,
                ElementsAre(FieldsAre(1, "Anatomy"), FieldsAre(2, "Wow!")));
    // Here ! separates the fields, so the slash and the question mark remain part of the text.
    EXPECT_THAT(QstBaseQstList::parse("bob!9!mg/l?!2024-01-02 03:04:05").questions,
                ElementsAre(FieldsAre("bob", "9", "mg/l?")));
    EXPECT_THAT(QstBaseQstRecord::parse("bob*9*x*Why!*r*a*b*c*1*date"),
                FieldsAre("bob", "9", FieldsAre("Why!", "r", ElementsAre("a", "b", "c")), true));
    EXPECT_THAT(QstBaseCommentList::parse("bob!Good*eve!1/2").comments,
                ElementsAre(FieldsAre("bob", "Good"), FieldsAre("eve", "1/2")));
    // A leading separator makes the whole list empty, even though a well-formed comment follows
    // it.
    EXPECT_THAT(QstBaseCommentList::parse("*bob!Good").comments, IsEmpty());
}

TEST(DiagnosisResultList, SingleSeparatorCharactersAreText)
{
    // Records end at !! and fields at **, so a single !, * or / is plain text. Fields that the
    // second record lacks come out empty.
    EXPECT_THAT(DiagnosisResultList::parse("Грипп**http://h/a**76.5**Жар! 2*3!!ОРВИ").results,
                ElementsAre(FieldsAre("Грипп", "http://h/a", "76.5", "Жар! 2*3"),
                            FieldsAre("ОРВИ", "", "", "")));
}
