#ifndef LOADSTATE_H
#define LOADSTATE_H

#include <QString>
#include <QStringList>

namespace OstrelCommonDatabase
{

class CTableReader;

// What a database remembers of the last read of each of its tables. While a
// failed read stands, the records in memory are not the stored tables, so no
// table may be written from them: SaveDataToDataBase asks AllowsSave first,
// and the editor is not opened on them. A table's failure stands until the
// next complete read of that same table.
class CLoadState
{
public:
    CLoadState();

    // After the last Next() of the reader: records the outcome for its
    // table; true when the read was complete (a missing table is a
    // complete, empty read).
    bool Take(const CTableReader& reader);

    bool Failed() const { return m_bFailed; }
    const QString& Error() const { return m_sError; }

    // False while a failed read stands; the reason then also becomes the
    // storage error that a failed save reports.
    bool AllowsSave() const;

private:
    bool m_bFailed;
    QString m_sError;              // the failed tables' reasons, one after another
    QStringList m_lstFailedTables;
    QStringList m_lstErrors;
};

} // namespace OstrelCommonDatabase

#endif // LOADSTATE_H
