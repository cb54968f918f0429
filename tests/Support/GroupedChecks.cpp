#include "GroupedChecks.h"

QString NullCell()
{
    return QStringLiteral("<NULL>");
}

QList<QStringList> MarkedRows(const CTestDatabase& file, const QString& sTable, const QStringList& lstColumns)
{
    QList<QStringList> rows;
    for (const QVariantList& row : file.Rows(sTable, lstColumns)) {
        QStringList lstCells;
        for (const QVariant& value : row)
            lstCells.append(value.isNull() ? NullCell() : value.toString());
        rows.append(lstCells);
    }
    return rows;
}

void CheckEditorInfo(const SDialogSeen& seen, const QString& sText)
{
    QCOMPARE(seen.sClass, QStringLiteral("QMessageBox"));
    QCOMPARE(seen.sTitle, QStringLiteral("Редактор базы данных"));
    QCOMPARE(seen.sText, sText);
    QCOMPARE(seen.icon, QMessageBox::Information);
}
