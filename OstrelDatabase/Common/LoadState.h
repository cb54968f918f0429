#ifndef LOADSTATE_H
#define LOADSTATE_H

#include <QString>

namespace OstrelCommonDatabase
{

class CTableReader;

// What a database remembers of its last read. While a failed read stands,
// the records in memory are not the stored table, so the table must not be
// written from them: SaveDataToDataBase asks AllowsSave first, and the
// editor is not opened on them.
class CLoadState
{
public:
    CLoadState();

    // After the last Next() of the reader: records the outcome; true when
    // the read was complete (a missing table is a complete, empty read).
    bool Take(const CTableReader& reader);

    bool Failed() const { return m_bFailed; }
    const QString& Error() const { return m_sError; }

    // False while a failed read stands; the reason then also becomes the
    // storage error that a failed save reports.
    bool AllowsSave() const;

private:
    bool m_bFailed;
    QString m_sError;
};

} // namespace OstrelCommonDatabase

#endif // LOADSTATE_H
