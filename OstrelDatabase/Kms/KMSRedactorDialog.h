#ifndef KMSREDACTORDIALOG_H
#define KMSREDACTORDIALOG_H

#include "Common/RedactorDialog.h"
#include "KmsDatabaseTypes.h"
#include "ui_KMSRedactorDialog.h"

class QAction;
class QImage;
class QSize;

namespace OstrelKmsDatabase
{

// The size a picture is stored at as a sketch shown in a frame of the given
// size: a picture larger than twice the frame (in either direction) is
// scaled down, keeping its proportions, to fit twice the frame; a smaller
// one keeps its size.
QSize SketchSize(const QSize& picture, const QSize& frame);

// The local-resistance catalogue's editor: categories, their heating devices
// and the devices' marks on three levels; the picked mark's rows by nominal
// bore in the table, each with an optional sketch shown as the icon of its
// comment cell; the mark's own sketch in the frame beside the table.
class CKMSRedactorDialog : public OstrelCommonDatabase::CRedactorDialog,
                           private Ui_CKMSRedactorDialog
{
    Q_OBJECT

public:
    explicit CKMSRedactorDialog(QWidget* pParent = nullptr);

    void SetData(const TDevices& vDevices);
    const TDevices& GetData() const;

    // A picture as it is stored: the bytes of a BMP file, empty for a
    // picture without width.
    static QByteArray ImageBytes(const QImage& image);

public Q_SLOTS:
    void slotAddToTable();
    void slotDelToTable();
    void slotAddPicture();
    void slotDelPicture();
    void slotAddImage();
    void slotDelImage();

protected:
    QStringList Names(const QStringList& lstParentPath) const override;
    void AddRecord(const QStringList& lstParentPath, const QString& sName) override;
    void RemoveRecord(const QStringList& lstPath) override;
    void RenameRecord(const QStringList& lstPath, const QString& sNewName) override;
    void FillTable(const QStringList& lstPath) override;
    void StoreTable(const QStringList& lstPath) override;
    bool TakesCell(const QStringList& lstPath, int nRow, int nCol) override;
    void ClearShown() override;
    void UpdateButtons() override;

private:
    enum EColumn { eDupColumn, eKmsColumn, eCommentColumn };

    CDevices* FindCategory(const QString& sName);
    CDevicesHeating* FindDevice(const QStringList& lstPath);
    CDevicesHeatingSubName* FindMark(const QStringList& lstPath);
    // The picked mark; when a level is missing, its not-found text is shown
    // and null returned.
    CDevicesHeatingSubName* PickedMark();
    // Asks for a sketch file and reads it; false when none was chosen or
    // it could not be read (the user is told).
    bool AskPicture(QByteArray* pImage);
    void ShowMarkSketch(const QByteArray& image);

    TDevices m_vDevices;
    QString m_sUnreadablePicture;
    QAction* m_pAddImageAction;
    QAction* m_pDelImageAction;
};

} // namespace OstrelKmsDatabase

#endif // KMSREDACTORDIALOG_H
