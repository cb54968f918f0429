#include "KMSRedactorDialog.h"

#include "Common/RecordTools.h"
#include "Common/TypedNumber.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace OstrelKmsDatabase
{

namespace
{
// The cell data behind what a row shows: the exact coefficient behind its
// shortened text, and the stored bytes behind the sketch icon.
const int kStoredRole = Qt::UserRole;
// The coefficient text last taken, put back when a typed text is refused.
const int kTakenRole = Qt::UserRole + 1;

QImage DecodeImage(const QByteArray& image)
{
    return image.isEmpty() ? QImage() : QImage::fromData(image, "BMP");
}

QString KmsText(double dKms)
{
    return QStringLiteral("%1").arg(dKms, 0, 'g', 6);
}

CDup DupNamed(const QString& sName)
{
    return CDup(sName, 0.0, QByteArray(), QString());
}

} // namespace

CKMSRedactorDialog::CKMSRedactorDialog(QWidget* pParent)
    : CRedactorDialog(pParent)
    , m_pAddImageAction(nullptr)
    , m_pDelImageAction(nullptr)
{
    setupUi(this);
    // Each level names what it holds.
    m_sUnreadablePicture = tr("Не удалось прочитать эскиз из файла %1!");
    const QVector<SLevel> vLevels = {
        { m_pComboBox1, m_pAdd1, m_pDel1, m_pMod1, tr("Добавление новой категории"), tr("Изменение категории"),
          tr("Категория с таким именем уже существует!"), tr("Не удалось найти категорию %1!"),
          tr("Подтверждаете удаление категории «%1» вместе с её отопительными приборами?") },
        { m_pComboBox2, m_pAdd2, m_pDel2, m_pMod2, tr("Добавление нового отопительного прибора"),
          tr("Изменение отопительного прибора"), tr("Отопительный прибор с таким именем уже существует!"),
          tr("Не удалось найти отопительный прибор %1!"),
          tr("Подтверждаете удаление отопительного прибора «%1» вместе с его номерами и марками?") },
        { m_pComboBox3, m_pAdd3, m_pDel3, m_pMod3, tr("Добавление нового номера или марки"),
          tr("Изменение номера или марки"), tr("Номер или марка с таким именем уже существуют!"),
          tr("Не удалось найти номер или марку %1!"), tr("Подтверждаете удаление номера или марки «%1»?") },
    };
    SetupRedactor(vLevels, m_pDataTableWidget, m_pOKBtn, m_pCancelBtn, true);

    connect(m_pAddToTable, &QPushButton::clicked, this, &CKMSRedactorDialog::slotAddToTable);
    connect(m_pDelToTable, &QPushButton::clicked, this, &CKMSRedactorDialog::slotDelToTable);
    connect(m_pAddPicture, &QPushButton::clicked, this, &CKMSRedactorDialog::slotAddPicture);
    connect(m_pDelPicture, &QPushButton::clicked, this, &CKMSRedactorDialog::slotDelPicture);

    // The table's context menu is made of its actions.
    m_pAddImageAction = new QAction(tr("Добавить эскиз"), m_pDataTableWidget);
    m_pDelImageAction = new QAction(tr("Удалить эскиз"), m_pDataTableWidget);
    m_pDataTableWidget->addAction(m_pAddImageAction);
    m_pDataTableWidget->addAction(m_pDelImageAction);
    connect(m_pAddImageAction, &QAction::triggered, this, &CKMSRedactorDialog::slotAddImage);
    connect(m_pDelImageAction, &QAction::triggered, this, &CKMSRedactorDialog::slotDelImage);
    connect(m_pDataTableWidget, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });
}

void CKMSRedactorDialog::UpdateButtons()
{
    CRedactorDialog::UpdateButtons();
    const bool bMark = m_pComboBox3->count() > 0 && m_pComboBox3->currentIndex() >= 0;
    m_pAddToTable->setEnabled(bMark);
    m_pAddPicture->setEnabled(bMark);
    m_pDelPicture->setEnabled(bMark);
    m_pDelToTable->setEnabled(bMark && m_pDataTableWidget->currentRow() >= 0);
    const bool bComment = bMark && m_pDataTableWidget->currentColumn() == eCommentColumn
        && m_pDataTableWidget->currentRow() >= 0;
    m_pAddImageAction->setEnabled(bComment);
    m_pDelImageAction->setEnabled(bComment);
}

void CKMSRedactorDialog::SetData(const TDevices& vDevices)
{
    m_vDevices = vDevices;
    Populate();
}

const TDevices& CKMSRedactorDialog::GetData() const
{
    return m_vDevices;
}

QByteArray CKMSRedactorDialog::ImageBytes(const QImage& image)
{
    if (image.width() == 0)
        return QByteArray();
    // A BMP keeps no transparency: what is transparent is put on white,
    // as the sketch is seen on paper, not left black.
    QImage picture = image;
    if (picture.hasAlphaChannel()) {
        picture = QImage(image.size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.drawImage(0, 0, image);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(picture))
        return QByteArray();
    return buffer.data();
}

QSize SketchSize(const QSize& picture, const QSize& frame)
{
    const QSize bound = frame * 2;
    if (picture.width() <= bound.width() && picture.height() <= bound.height())
        return picture;
    const double dScale = std::min(double(bound.width()) / picture.width(),
                                   double(bound.height()) / picture.height());
    // A thin picture keeps at least one pixel across.
    return QSize(std::max(1, int(std::lround(picture.width() * dScale))),
                 std::max(1, int(std::lround(picture.height() * dScale))));
}

CDevices* CKMSRedactorDialog::FindCategory(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vDevices, sName);
}

CDevicesHeating* CKMSRedactorDialog::FindDevice(const QStringList& lstPath)
{
    CDevices* pCategory = FindCategory(lstPath.value(0));
    return pCategory ? pCategory->FindDevicesHeating(lstPath.value(1)) : nullptr;
}

CDevicesHeatingSubName* CKMSRedactorDialog::FindMark(const QStringList& lstPath)
{
    CDevicesHeating* pDevice = FindDevice(lstPath);
    return pDevice ? pDevice->FindDevicesHeatingSubName(CDevicesHeatingSubName(lstPath.value(2), QByteArray()))
                   : nullptr;
}

CDevicesHeatingSubName* CKMSRedactorDialog::PickedMark()
{
    QStringList lstPath;
    if (!FindPicked(2, &lstPath))
        return nullptr;
    return FindMark(lstPath);
}

QStringList CKMSRedactorDialog::Names(const QStringList& lstParentPath) const
{
    QStringList lstNames;
    const CDevices* pCategory = nullptr;
    const CDevicesHeating* pDevice = nullptr;
    switch (lstParentPath.size()) {
    case 0:
        for (const CDevices& category : m_vDevices)
            lstNames.append(category.GetName());
        break;
    case 1:
        pCategory = OstrelCommonDatabase::FindPointerByName(m_vDevices, lstParentPath[0]);
        if (pCategory) {
            for (const CDevicesHeating& device : pCategory->GetDevicesHeatingContainer())
                lstNames.append(device.GetName());
        }
        break;
    default:
        pCategory = OstrelCommonDatabase::FindPointerByName(m_vDevices, lstParentPath[0]);
        pDevice = pCategory ? pCategory->FindDevicesHeating(lstParentPath[1]) : nullptr;
        if (pDevice) {
            for (const CDevicesHeatingSubName& mark : pDevice->GetDevicesHeatingSubNameContainer())
                lstNames.append(mark.GetName());
        }
        break;
    }
    return lstNames;
}

void CKMSRedactorDialog::AddRecord(const QStringList& lstParentPath, const QString& sName)
{
    if (lstParentPath.isEmpty()) {
        m_vDevices.push_back(CDevices(sName));
    } else if (lstParentPath.size() == 1) {
        if (CDevices* pCategory = FindCategory(lstParentPath[0]))
            pCategory->InsertDevicesHeating(CDevicesHeating(sName));
    } else if (CDevicesHeating* pDevice = FindDevice(lstParentPath)) {
        pDevice->InsertDevicesHeatingSubName(CDevicesHeatingSubName(sName, QByteArray()));
    }
}

void CKMSRedactorDialog::RemoveRecord(const QStringList& lstPath)
{
    if (lstPath.size() == 1) {
        OstrelCommonDatabase::EraseByName(m_vDevices, lstPath[0]);
    } else if (lstPath.size() == 2) {
        if (CDevices* pCategory = FindCategory(lstPath[0]))
            pCategory->DeleteDevicesHeating(CDevicesHeating(lstPath[1]));
    } else if (CDevicesHeating* pDevice = FindDevice(lstPath)) {
        pDevice->DeleteDevicesHeatingSubName(CDevicesHeatingSubName(lstPath[2], QByteArray()));
    }
}

void CKMSRedactorDialog::RenameRecord(const QStringList& lstPath, const QString& sNewName)
{
    if (lstPath.size() == 1) {
        if (CDevices* pCategory = FindCategory(lstPath[0]))
            pCategory->SetName(sNewName);
    } else if (lstPath.size() == 2) {
        if (CDevicesHeating* pDevice = FindDevice(lstPath))
            pDevice->SetName(sNewName);
    } else if (CDevicesHeatingSubName* pMark = FindMark(lstPath)) {
        pMark->SetName(sNewName);
    }
}

void CKMSRedactorDialog::FillTable(const QStringList& lstPath)
{
    const CDevicesHeatingSubName* pMark = FindMark(lstPath);
    if (!pMark)
        return;
    ShowMarkSketch(pMark->GetImage());
    for (const CDup& dup : pMark->GetDupContainer()) {
        const int nRow = m_pDataTableWidget->rowCount();
        m_pDataTableWidget->insertRow(nRow);
        m_pDataTableWidget->setItem(nRow, eDupColumn, new QTableWidgetItem(dup.GetName()));

        QTableWidgetItem* pKms = new QTableWidgetItem(KmsText(dup.GetKMS()));
        pKms->setData(kStoredRole, dup.GetKMS());
        pKms->setData(kTakenRole, pKms->text());
        m_pDataTableWidget->setItem(nRow, eKmsColumn, pKms);

        QTableWidgetItem* pComment = new QTableWidgetItem(dup.GetComment());
        pComment->setData(kStoredRole, dup.GetImage());
        const QImage image = DecodeImage(dup.GetImage());
        if (!image.isNull())
            pComment->setIcon(QIcon(QPixmap::fromImage(image)));
        m_pDataTableWidget->setItem(nRow, eCommentColumn, pComment);
    }
}

void CKMSRedactorDialog::StoreTable(const QStringList& lstPath)
{
    // The rows are built anew from the table as it stands. A coefficient
    // whose text is still the one shown keeps its exact value; a typed one
    // is read from its text.
    CDevicesHeatingSubName* pMark = FindMark(lstPath);
    if (!pMark)
        return;
    pMark->EraseDups();
    for (int nRow = 0; nRow < m_pDataTableWidget->rowCount(); ++nRow) {
        const QTableWidgetItem* pDup = m_pDataTableWidget->item(nRow, eDupColumn);
        const QTableWidgetItem* pKms = m_pDataTableWidget->item(nRow, eKmsColumn);
        const QTableWidgetItem* pComment = m_pDataTableWidget->item(nRow, eCommentColumn);

        double dKms = 0.0;
        if (pKms) {
            const QVariant stored = pKms->data(kStoredRole);
            const QString sText = pKms->text();
            dKms = stored.isValid() && sText == KmsText(stored.toDouble()) ? stored.toDouble()
                                                                           : OstrelCommonDatabase::ReadTypedNumber(sText);
        }
        pMark->InsertDup(CDup(pDup ? pDup->text() : QString(), dKms,
                              pComment ? pComment->data(kStoredRole).toByteArray() : QByteArray(),
                              pComment ? pComment->text() : QString()));
    }
}

bool CKMSRedactorDialog::TakesCell(const QStringList&, int nRow, int nCol)
{
    QTableWidgetItem* pKms = m_pDataTableWidget->item(nRow, nCol);
    if (nCol != eKmsColumn || !pKms)
        return true;
    // The coefficient is a number: an empty text is none either. A typed
    // one is shown as stored coefficients are («0,5» as 0.5).
    if (const std::optional<double> dKms = OstrelCommonDatabase::ParseTypedNumber(pKms->text())) {
        const QSignalBlocker blocker(m_pDataTableWidget);
        pKms->setData(kStoredRole, *dKms);
        pKms->setText(KmsText(*dKms));
        pKms->setData(kTakenRole, pKms->text());
        return true;
    }
    RefuseCell(nRow, nCol, pKms->data(kTakenRole).toString(), false);
    return false;
}

void CKMSRedactorDialog::ClearShown()
{
    label_1->clear();
}

void CKMSRedactorDialog::ShowMarkSketch(const QByteArray& image)
{
    const QImage picture = DecodeImage(image);
    if (picture.isNull())
        label_1->clear();
    else
        label_1->setPixmap(QPixmap::fromImage(picture));
}

bool CKMSRedactorDialog::AskPicture(QByteArray* pImage)
{
    const QString sFile = QFileDialog::getOpenFileName(this, tr("Открыть эскиз"),
                                                       QCoreApplication::applicationDirPath(),
                                                       tr("Графические Файлы (*.bmp *.png *.jpg *.jpeg)"));
    if (sFile.isEmpty())
        return false;
    // Whatever the file's format, the sketch is kept as BMP bytes, no
    // larger than twice the frame that shows a mark's sketch (the fixed
    // size of label_1). A row's sketch is kept as large: its icon in the
    // table is a thumbnail, not the sketch's frame.
    QImage image(sFile);
    const QSize size = SketchSize(image.size(), label_1->minimumSize());
    if (!image.isNull() && size != image.size())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QByteArray bytes = ImageBytes(image);
    if (bytes.isEmpty()) {
        Inform(m_sUnreadablePicture.arg(QDir::toNativeSeparators(sFile)));
        return false;
    }
    *pImage = bytes;
    return true;
}

void CKMSRedactorDialog::slotAddToTable()
{
    CDevicesHeatingSubName* pMark = PickedMark();
    if (!pMark)
        return;
    pMark->InsertDup(CDup());
    MarkEdited();
    RefreshLast();
    UpdateButtons();
}

void CKMSRedactorDialog::slotDelToTable()
{
    const int nRow = m_pDataTableWidget->currentRow();
    if (nRow < 0)
        return;
    CDevicesHeatingSubName* pMark = PickedMark();
    if (!pMark)
        return;
    const QTableWidgetItem* pItem = m_pDataTableWidget->item(nRow, eDupColumn);
    const QString sName = pItem ? pItem->text() : QString();
    if (!pMark->FindDup(DupNamed(sName))) {
        Inform(Level(2).sNotFound.arg(sName));
        return;
    }
    pMark->DeleteDup(DupNamed(sName));
    MarkEdited();
    RefreshLast();
    UpdateButtons();
}

void CKMSRedactorDialog::slotAddPicture()
{
    CDevicesHeatingSubName* pMark = PickedMark();
    if (!pMark)
        return;
    QByteArray image;
    if (!AskPicture(&image))
        return;
    pMark->SetImage(image);
    MarkEdited();
    ShowMarkSketch(image);
}

void CKMSRedactorDialog::slotDelPicture()
{
    CDevicesHeatingSubName* pMark = PickedMark();
    if (!pMark)
        return;
    pMark->SetImage(QByteArray());
    MarkEdited();
    ShowMarkSketch(QByteArray());
}

void CKMSRedactorDialog::slotAddImage()
{
    QTableWidgetItem* pItem = m_pDataTableWidget->currentItem();
    if (!pItem || pItem->column() != eCommentColumn)
        return;
    QByteArray image;
    if (!AskPicture(&image))
        return;
    {
        const QSignalBlocker blocker(m_pDataTableWidget);
        pItem->setData(kStoredRole, image);
        pItem->setIcon(QIcon(QPixmap::fromImage(DecodeImage(image))));
    }
    m_pDataTableWidget->resizeColumnsToContents();
    m_pDataTableWidget->resizeRowsToContents();
    slotTableCellChanged(pItem->row(), pItem->column());
}

void CKMSRedactorDialog::slotDelImage()
{
    QTableWidgetItem* pItem = m_pDataTableWidget->currentItem();
    if (!pItem || pItem->column() != eCommentColumn)
        return;
    {
        const QSignalBlocker blocker(m_pDataTableWidget);
        pItem->setData(kStoredRole, QByteArray());
        pItem->setIcon(QIcon());
    }
    m_pDataTableWidget->resizeColumnsToContents();
    m_pDataTableWidget->resizeRowsToContents();
    slotTableCellChanged(pItem->row(), pItem->column());
}

} // namespace OstrelKmsDatabase
