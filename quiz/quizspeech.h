#pragma once

#include <QString>

// What the quiz says to a screen reader, in plain words where the window shows short codes.

// "Смесь газов: на полосе спектр смеси, в ней 3 газа."
QString quizStartedText(int gases);

// What a check shows in Label3 and Label4: "В смеси 3 газа, выбран 1. Ещё!", or with the final
// verdict "В смеси 3 газа, выбрано 3. Нажмите «Очистить» и сравните с вашим выбором: Kr, Ne, Xe."
// `choices`: the list of choices as the verdict shows it (" Kr Ne Xe").
QString quizCheckText(int gases, int chosen, bool verdict, const QString &choices);

// The reveal: "Ответ: спектры газов Na, Kr." from the composition text ("Na Kr", " H + He + Na").
QString quizRevealText(const QString &mixtureText);

// Element symbols as a list to be heard: " Kr Ne" and " H + He + Na" become "Kr, Ne" and
// "H, He, Na".
QString symbolsSpoken(const QString &symbols);
