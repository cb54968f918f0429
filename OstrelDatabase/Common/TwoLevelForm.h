#ifndef TWOLEVELFORM_H
#define TWOLEVELFORM_H

#include <QString>
#include <QVector>

namespace OstrelCommonDatabase
{

// The texts of one level of an editor.
struct SLevelTexts
{
    QString sAddTitle;          // title of the name input when adding
    QString sRenameTitle;       // ... when renaming
    QString sNameTaken;         // "already exists" text
    QString sNotFound;          // "not found" text, %1 for the name
    QString sDeleteQuestion;
};

// The two levels of an editor form with the usual widgets: a combo box
// and add, delete and rename buttons per level (m_pComboBox1, m_pAdd1,
// m_pDel1, m_pMod1; then the same with 2). TLevel is the editor's level
// record (CRedactorDialog::SLevel).
template <class TLevel, class TForm>
QVector<TLevel> TwoFormLevels(const TForm& form, const SLevelTexts& first, const SLevelTexts& second)
{
    return { { form.m_pComboBox1, form.m_pAdd1, form.m_pDel1, form.m_pMod1, first.sAddTitle, first.sRenameTitle,
               first.sNameTaken, first.sNotFound, first.sDeleteQuestion },
             { form.m_pComboBox2, form.m_pAdd2, form.m_pDel2, form.m_pMod2, second.sAddTitle, second.sRenameTitle,
               second.sNameTaken, second.sNotFound, second.sDeleteQuestion } };
}

} // namespace OstrelCommonDatabase

#endif // TWOLEVELFORM_H
