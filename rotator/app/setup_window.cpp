// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/app/setup_window.h"

#include "rotator/app/radio_group.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using rotovia::InterfaceKind;
using rotovia::SetupModel;

namespace
{

// Object name suffixes of the tabs' controls, by InterfaceKind.
const char *const kSuffix[] = {"PourSat", "FodTrack", "Arslink", "Gs232", "EasyComm", "Hamlib"};

QString nameFor(const char *role, int tab)
{
    return QString::fromLatin1(role) + QString::fromLatin1(kSuffix[tab]);
}

bool isParallel(int tab)
{
    return SetupModel::connectionOf(tab, rotovia::Connection::ParallelPort);
}

bool isSerial(int tab)
{
    return SetupModel::connectionOf(tab, rotovia::Connection::SerialPort);
}

// A fixed fill with the dark text that reads on it, whatever the desktop's colour scheme: the
// group's labels, boxes and buttons take the text colour from the group.
void fixedFill(QWidget *w, const QColor &fill)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, fill);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    w->setPalette(pal);
}

// Groups have the pale tooltip background.
void paleBackground(QWidget *w)
{
    fixedFill(w, QColor(0xFF, 0xFF, 0xE1));
}

QSpinBox *makeSpin(const QString &name, int min, int max, int step, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(min, max);
    spin->setSingleStep(step);
    return spin;
}

template <typename W> void setSilently(W *w, const std::function<void(W *)> &apply)
{
    if (!w)
        return;
    const QSignalBlocker block(w);
    apply(w);
}

} // namespace

SetupWindow::SetupWindow(SetupModel &model, SerialPortLister lister, QWidget *parent)
    : QWidget(parent, Qt::Window), m_model(model), m_lister(std::move(lister))
{
    setObjectName(QStringLiteral("SetupWindow"));
    setWindowTitle(QStringLiteral("ROTOVIA"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    setFont(f);

    // The interface choice and its tabs, the network side beneath them.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(top);

    QStringList choices;
    for (const rotovia::InterfaceEntry &entry : rotovia::Interfaces())
        choices << QString::fromLatin1(entry.caps.choiceLabel);
    interfaceGroup = new RadioGroup(QStringLiteral("interfaceGroup"), QStringLiteral("INTERFACE"),
                                    choices, 1, this);
    fixedFill(interfaceGroup, QColor(0xD4, 0xD0, 0xC8));
    auto *left = new QVBoxLayout;
    left->addWidget(interfaceGroup);
    left->addStretch();
    top->addLayout(left);

    interfaceTabs = new QTabWidget(this);
    interfaceTabs->setObjectName(QStringLiteral("interfaceTabs"));
    top->addWidget(interfaceTabs, 1);
    for (int tab = 0; tab < SetupModel::TabCount; ++tab)
        buildTab(tab);
    outer->addWidget(buildNetworkGroup());
    // All tabs stay in sight: no scrolling tab bar.
    interfaceTabs->setUsesScrollButtons(false);

    connect(interfaceGroup, &RadioGroup::itemClicked, &m_model, &SetupModel::SetRotorSelection);
    connect(interfaceTabs, &QTabWidget::currentChanged, &m_model, &SetupModel::SetCurrentTab);
    connect(&m_model, &SetupModel::changed, this, &SetupWindow::refresh);
    connect(&m_model, &SetupModel::textsChanged, this, &SetupWindow::refresh);

    // Esc closes the window as its close button does.
    auto *closeKey = new QAction(this);
    closeKey->setObjectName(QStringLiteral("closeKey"));
    closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
    addAction(closeKey);

    refresh();
    const QSize hint = sizeHint();
    setFixedSize(std::max(hint.width(), 442), std::max(hint.height(), 263));
}

QGroupBox *SetupWindow::buildNetworkGroup()
{
    NetworkControls &n = m_network;
    n.group = new QGroupBox(this);
    n.group->setObjectName(QStringLiteral("networkGroup"));
    paleBackground(n.group);
    QFont small = font();
    small.setBold(false);
    n.group->setFont(small);
    auto *grid = new QGridLayout(n.group);
    grid->setContentsMargins(6, 2, 6, 4);
    n.server = new QCheckBox(n.group);
    n.server->setObjectName(QStringLiteral("serverCheck"));
    n.serverPort = makeSpin(QStringLiteral("serverPortSpin"), 1, 65535, 1, n.group);
    n.bind = new QLineEdit(n.group);
    n.bind->setObjectName(QStringLiteral("bindEdit"));
    n.bind->setFixedWidth(110);
    n.udpPort = makeSpin(QStringLiteral("udpPortSpin"), 0, 65535, 1, n.group);
    n.udpPort->setSpecialValueText(QStringLiteral("-"));
    n.udpReportPort = makeSpin(QStringLiteral("udpReportPortSpin"), 1, 65535, 1, n.group);
    n.udpReportLabel = new QLabel(n.group);
    n.rotorName = new QLineEdit(n.group);
    n.rotorName->setObjectName(QStringLiteral("rotorNameEdit"));
    n.rotorName->setFixedWidth(110);
    n.rotorName->setMaxLength(64);
    n.portLabel = new QLabel(n.group);
    n.bindLabel = new QLabel(n.group);
    n.udpLabel = new QLabel(n.group);
    n.rotorLabel = new QLabel(n.group);
    grid->addWidget(n.server, 0, 0);
    grid->addWidget(n.portLabel, 0, 1, Qt::AlignRight);
    grid->addWidget(n.serverPort, 0, 2);
    grid->addWidget(n.bindLabel, 0, 3, Qt::AlignRight);
    grid->addWidget(n.bind, 0, 4);
    grid->addWidget(n.udpLabel, 1, 1, Qt::AlignRight);
    grid->addWidget(n.udpPort, 1, 2);
    grid->addWidget(n.rotorLabel, 1, 3, Qt::AlignRight);
    grid->addWidget(n.rotorName, 1, 4);
    grid->addWidget(n.udpReportLabel, 2, 1, Qt::AlignRight);
    grid->addWidget(n.udpReportPort, 2, 2);
    grid->setColumnStretch(5, 1);
    connect(n.server, &QCheckBox::toggled, &m_model, &SetupModel::SetServerOn);
    connect(n.serverPort, &QSpinBox::valueChanged, &m_model, &SetupModel::SetServerPort);
    connect(n.bind, &QLineEdit::editingFinished, this, [this] {
        m_model.SetServerBind(m_network.bind->text());
        refresh(); // a blank address shows the one kept
    });
    connect(n.udpPort, &QSpinBox::valueChanged, &m_model, &SetupModel::SetUdpPort);
    connect(n.udpReportPort, &QSpinBox::valueChanged, &m_model, &SetupModel::SetUdpReportPort);
    connect(n.rotorName, &QLineEdit::editingFinished, this,
            [this] { m_model.SetRotorName(m_network.rotorName->text()); });
    return n.group;
}

void SetupWindow::buildTab(int tab)
{
    TabSheet &s = m_sheets[std::size_t(tab)];
    s.page = new QWidget;
    s.page->setObjectName(nameFor("TabSheet", tab));
    interfaceTabs->addTab(s.page, QString::fromLatin1(rotovia::CapsOf(InterfaceKind(tab))->name));
    auto *grid = new QGridLayout(s.page);
    grid->setContentsMargins(6, 6, 6, 6);

    if (isParallel(tab)) {
        s.port = new RadioGroup(nameFor("lptGroup", tab), QStringLiteral("LPT port"),
                                m_model.LptItemTexts(tab), 1, s.page);
    } else if (isSerial(tab)) {
        s.port = new RadioGroup(nameFor("comGroup", tab), QStringLiteral("COM Port"),
                                {QStringLiteral("COM1"), QStringLiteral("COM2"),
                                 QStringLiteral("COM3"), QStringLiteral("COM4")},
                                2, s.page);
    }
    if (s.port) {
        paleBackground(s.port);
        connect(s.port, &RadioGroup::itemClicked, this, [this, tab](int index) {
            if (isSerial(tab))
                m_deviceCom[std::size_t(tab)] = index;
            m_model.SetPortChoice(tab, index);
        });
    }

    s.stop = new RadioGroup(nameFor("stopGroup", tab), QStringLiteral("Stop"),
                            {QStringLiteral("N"), QStringLiteral("S")}, 1, s.page);
    paleBackground(s.stop);
    connect(s.stop, &RadioGroup::itemClicked, this,
            [this, tab](int side) { m_model.SetStopChoice(tab, side); });

    auto *deltaBox = new QVBoxLayout;
    auto *deltaLabel = new QLabel(QStringLiteral("Min Delta°"), s.page);
    s.minDelta = makeSpin(nameFor("SpinEditMinDelta", tab), 0, SetupModel::MinDeltaMax, 1, s.page);
    // Changed by its arrows only.
    if (auto *edit = s.minDelta->findChild<QLineEdit *>())
        edit->setReadOnly(true);
    s.minDelta->setFixedWidth(56);
    deltaLabel->setBuddy(s.minDelta);
    deltaBox->addWidget(deltaLabel);
    deltaBox->addWidget(s.minDelta);
    deltaBox->addStretch();
    connect(s.minDelta, &QSpinBox::valueChanged, this,
            [this, tab](int v) { m_model.SetMinDelta(tab, v); });

    if (isParallel(tab)) {
        grid->addWidget(s.port, 0, 0);
        grid->addWidget(s.stop, 0, 1);
        grid->addLayout(deltaBox, 0, 2);
        auto *cal = new QGroupBox(QStringLiteral("Calibration"), s.page);
        cal->setObjectName(nameFor("calibrationGroup", tab));
        paleBackground(cal);
        auto *form = new QFormLayout(cal);
        form->setContentsMargins(6, 2, 6, 4);
        s.calAz = new QLineEdit(cal);
        s.calAz->setObjectName(nameFor("calibrationEdit", tab));
        s.zero = new QLineEdit(cal);
        s.zero->setObjectName(nameFor("zeroEdit", tab));
        s.calAz->setFixedWidth(100);
        s.zero->setFixedWidth(100);
        form->addRow(QStringLiteral("Bit/°Az = "), s.calAz);
        form->addRow(QStringLiteral("Zero/°Az= "), s.zero);
        grid->addWidget(cal, 1, 0, 1, 3);
        connect(s.calAz, &QLineEdit::textEdited, this,
                [this, tab](const QString &t) { m_model.SetCalText(tab, t); });
        connect(s.zero, &QLineEdit::textEdited, this,
                [this, tab](const QString &t) { m_model.SetZeroText(tab, t); });
    } else if (isSerial(tab)) {
        grid->addWidget(s.port, 0, 0);
        grid->addWidget(s.stop, 0, 1);
        grid->addLayout(deltaBox, 0, 2);

        auto *row = new QHBoxLayout;
        auto *baudLabel = new QLabel(QStringLiteral("Bauds"), s.page);
        s.baud = new QComboBox(s.page);
        s.baud->setObjectName(nameFor("baudCombo", tab));
        s.baud->addItems(SetupModel::BaudItems());
        baudLabel->setBuddy(s.baud);
        row->addWidget(baudLabel);
        row->addWidget(s.baud);
        // Every choice runs the handler, the same rate again included.
        connect(s.baud, &QComboBox::activated, this,
                [this, tab](int index) { m_model.ChooseBaud(tab, index); });

        s.deviceLabel = new QLabel(s.page);
        s.deviceLabel->setObjectName(nameFor("deviceLabel", tab));
        s.device = new QComboBox(s.page);
        s.device->setObjectName(nameFor("deviceCombo", tab));
        s.device->setEditable(true);
        s.device->setInsertPolicy(QComboBox::NoInsert);
        s.device->setMinimumContentsLength(14);
        s.device->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        s.deviceLabel->setBuddy(s.device);
        row->addSpacing(8);
        row->addWidget(s.deviceLabel);
        row->addWidget(s.device, 1);
        s.poll = new QCheckBox(s.page);
        s.poll->setObjectName(nameFor("pollCheck", tab));
        connect(s.poll, &QCheckBox::toggled, this,
                [this, tab](bool on) { m_model.SetPoll(tab, on); });
        grid->addLayout(row, 1, 0, 1, 3);
        grid->addWidget(s.poll, 3, 0, 1, 3);
        s.variant = new QComboBox(s.page);
        s.variant->setObjectName(nameFor("variantCombo", tab));
        for (const rotovia::SerialVariant v : m_model.VariantChoices(tab)) {
            const char *name = rotovia::SerialVariantName(v);
            s.variant->addItem(
                *name ? QString::fromLatin1(name)
                      : QCoreApplication::translate("rotovia::SetupWindow", "Classic (as before)"),
                int(v));
        }
        connect(s.variant, &QComboBox::activated, this, [this, tab](int index) {
            m_model.SetVariant(tab,
                               rotovia::SerialVariant(
                                   m_sheets[std::size_t(tab)].variant->itemData(index).toInt()));
        });
        grid->addWidget(s.variant, 4, 0, 1, 3);
        // A device picked from the list is tried at once; a typed one when the typing ends.
        connect(s.device, &QComboBox::activated, this, [this, tab](int index) {
            commitDevice(tab, m_sheets[std::size_t(tab)].device->itemText(index));
        });
        connect(s.device->lineEdit(), &QLineEdit::editingFinished, this, [this, tab] {
            const QString text = m_sheets[std::size_t(tab)].device->currentText().trimmed();
            if (text != m_model.ComDevice(DeviceCom(tab)))
                commitDevice(tab, text);
        });
    } else if (SetupModel::connectionOf(tab, rotovia::Connection::Network)) {
        auto *server = new QGroupBox(QStringLiteral("rotctld"), s.page);
        server->setObjectName(QStringLiteral("serverGroupHamlib"));
        paleBackground(server);
        auto *form = new QFormLayout(server);
        form->setContentsMargins(6, 2, 6, 4);
        s.host = new QLineEdit(server);
        s.host->setObjectName(QStringLiteral("hostEditHamlib"));
        s.host->setFixedWidth(120);
        s.hamlibPort = makeSpin(QStringLiteral("portSpinHamlib"), 1, 65535, 1, server);
        s.hamlibPort->setFixedWidth(72);
        s.hostLabel = new QLabel(server);
        form->addRow(s.hostLabel, s.host);
        form->addRow(QStringLiteral("Port"), s.hamlibPort);
        grid->addWidget(server, 0, 0);
        grid->addWidget(s.stop, 0, 1);
        grid->addLayout(deltaBox, 0, 2);
        connect(s.host, &QLineEdit::editingFinished, this, [this, tab] {
            const TabSheet &sheet = m_sheets[std::size_t(tab)];
            m_model.SetHamlibHost(sheet.host->text());
            refresh(); // a blank host shows the one kept
        });
        connect(s.hamlibPort, &QSpinBox::valueChanged, this,
                [this](int port) { m_model.SetHamlibPort(port); });
    } else {
        grid->addWidget(s.stop, 0, 0);
        grid->addLayout(deltaBox, 0, 1);
        s.caution = new QLabel(QStringLiteral("CAUTION : ARSWIN must be running"), s.page);
        s.caution->setObjectName(QStringLiteral("cautionLabel"));
        s.caution->setAlignment(Qt::AlignCenter);
        s.caution->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        fixedFill(s.caution, Qt::red); // black on red: 5.3:1
        s.caution->setMinimumHeight(28);
        grid->addWidget(s.caution, 1, 0, 1, 3);
    }
    grid->addWidget(buildTestGroup(tab, s), 2, 0, 1, 3);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
}

QGroupBox *SetupWindow::buildTestGroup(int tab, TabSheet &s)
{
    // "&&" shows one ampersand.
    auto *group = new QGroupBox(QStringLiteral("Test && Parking"), s.page);
    group->setObjectName(nameFor("testGroup", tab));
    paleBackground(group);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(6, 2, 6, 4);
    auto *az = new QLabel(QStringLiteral("Az:"), group);
    s.testAzimuth = makeSpin(nameFor("SpinEditTest", tab), 0, SetupModel::TestAzimuthMax,
                             SetupModel::TestAzimuthStep, group);
    az->setBuddy(s.testAzimuth);
    s.go = new QPushButton(QStringLiteral("GO"), group);
    s.go->setObjectName(nameFor("goButton", tab));
    s.go->setFixedWidth(44);
    s.testAzimuth->setFixedWidth(64);
    s.parking = new QCheckBox(QStringLiteral("use for parking"), group);
    s.parking->setObjectName(nameFor("parkingCheck", tab));
    row->addWidget(az);
    row->addWidget(s.testAzimuth);
    row->addWidget(s.go);
    row->addSpacing(8);
    row->addWidget(s.parking);
    row->addStretch();

    connect(s.testAzimuth, &QSpinBox::valueChanged, this,
            [this, tab](int v) { m_model.SetTestAzimuth(tab, v); });
    connect(s.go, &QPushButton::clicked, this, [this, tab] {
        // A value still being typed counts.
        m_sheets[std::size_t(tab)].testAzimuth->interpretText();
        m_model.goClicked(tab);
    });
    connect(s.parking, &QCheckBox::clicked, this,
            [this, tab](bool checked) { m_model.SetParkingChecked(tab, checked); });
    return group;
}

void SetupWindow::commitDevice(int tab, const QString &device)
{
    if (device.trimmed().isEmpty()) {
        refresh(); // an emptied box shows the device again
        return;
    }
    m_model.SetComDevice(tab, DeviceCom(tab), device.trimmed());
}

// ---- mirror ------------------------------------------------------------------------------------

void SetupWindow::refresh()
{
    const SetupModel::NetworkTexts texts = m_model.Texts();
    {
        NetworkControls &n = m_network;
        n.group->setTitle(texts.group);
        n.server->setText(texts.server);
        n.portLabel->setText(texts.port);
        n.bindLabel->setText(texts.bind);
        n.udpLabel->setText(texts.udpPort);
        n.udpReportLabel->setText(texts.udpReportPort);
        n.rotorLabel->setText(texts.rotorName);
        setSilently<QCheckBox>(n.server, [&](QCheckBox *w) { w->setChecked(m_model.ServerOn()); });
        setSilently<QSpinBox>(n.serverPort,
                              [&](QSpinBox *w) { w->setValue(m_model.ServerPortChoice()); });
        n.serverPort->setEnabled(m_model.ServerOn());
        setSilently<QLineEdit>(n.bind, [&](QLineEdit *w) {
            if (!w->hasFocus() && w->text() != m_model.ServerBind())
                w->setText(m_model.ServerBind());
        });
        setSilently<QSpinBox>(n.udpPort, [&](QSpinBox *w) { w->setValue(m_model.UdpPort()); });
        setSilently<QSpinBox>(n.udpReportPort,
                              [&](QSpinBox *w) { w->setValue(m_model.UdpReportPort()); });
        setSilently<QLineEdit>(n.rotorName, [&](QLineEdit *w) {
            if (!w->hasFocus() && w->text() != m_model.RotorName())
                w->setText(m_model.RotorName());
        });
    }
    interfaceGroup->setItemIndex(m_model.RotorSelection());
    setSilently<QTabWidget>(interfaceTabs,
                            [&](QTabWidget *w) { w->setCurrentIndex(m_model.CurrentTab()); });

    for (int tab = 0; tab < SetupModel::TabCount; ++tab) {
        const TabSheet &s = m_sheets[std::size_t(tab)];
        const SetupModel::TabControls &t = m_model.Tab(tab);
        if (isParallel(tab)) {
            const QStringList items = m_model.LptItemTexts(tab);
            for (int i = 0; i < items.size(); ++i)
                s.port->setItemText(i, items.at(i));
        }
        if (s.port)
            s.port->setItemIndex(t.portChoice);
        s.stop->setItemIndex(t.stopChoice);
        setSilently<QSpinBox>(s.minDelta, [&](QSpinBox *w) { w->setValue(t.minDelta); });
        setSilently<QLineEdit>(s.calAz, [&](QLineEdit *w) {
            if (w->text() != t.calText)
                w->setText(t.calText);
        });
        setSilently<QLineEdit>(s.zero, [&](QLineEdit *w) {
            if (w->text() != t.zeroText)
                w->setText(t.zeroText);
        });
        setSilently<QComboBox>(s.baud, [&](QComboBox *w) { w->setCurrentIndex(t.baudSelection); });
        setSilently<QSpinBox>(s.testAzimuth, [&](QSpinBox *w) {
            if (w->value() != t.testAzimuth)
                w->setValue(t.testAzimuth);
        });
        setSilently<QCheckBox>(s.parking, [&](QCheckBox *w) { w->setChecked(t.parkingChecked); });
        if (s.hostLabel)
            s.hostLabel->setText(QCoreApplication::translate("rotovia::SetupWindow", "Host"));
        setSilently<QLineEdit>(s.host, [&](QLineEdit *w) {
            if (!w->hasFocus() && w->text() != m_model.HamlibHost())
                w->setText(m_model.HamlibHost());
        });
        setSilently<QSpinBox>(s.hamlibPort,
                              [&](QSpinBox *w) { w->setValue(m_model.HamlibPort()); });
        if (s.device) {
            if (t.portChoice >= 0)
                m_deviceCom[std::size_t(tab)] = t.portChoice;
            const int com = DeviceCom(tab);
            s.deviceLabel->setText(
                QCoreApplication::translate("rotovia::SetupWindow", "COM%1 device").arg(com + 1));
            s.poll->setText(texts.poll);
            setSilently<QCheckBox>(s.poll,
                                   [&](QCheckBox *w) { w->setChecked(m_model.PollOn(tab)); });
            setSilently<QComboBox>(s.variant, [&](QComboBox *w) {
                w->setCurrentIndex(w->findData(int(m_model.Variant(tab))));
            });
            setSilently<QComboBox>(s.device, [&](QComboBox *w) {
                if (w->currentText() != m_model.ComDevice(com))
                    w->setEditText(m_model.ComDevice(com));
            });
        }
    }
}

void SetupWindow::refreshDevices()
{
    const QList<rotovia::DetectedSerialPort> ports =
        m_lister ? m_lister() : QList<rotovia::DetectedSerialPort>{};
    for (int tab = 0; tab < SetupModel::TabCount; ++tab) {
        QComboBox *box = m_sheets[std::size_t(tab)].device;
        if (!box)
            continue;
        const QSignalBlocker block(box);
        const QString text = box->currentText();
        box->clear();
        for (const rotovia::DetectedSerialPort &p : ports) {
            box->addItem(p.device);
            if (!p.description.isEmpty())
                box->setItemData(box->count() - 1, p.description, Qt::ToolTipRole);
        }
        // No item stands for the device shown until the user picks one.
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
}

// ---- window events -----------------------------------------------------------------------------

void SetupWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return; // restored from minimised: not a new showing
    refreshDevices();
    m_model.windowShown();
    refresh();
}

void SetupWindow::openedFromController()
{
    m_model.openedFromController();
}

void SetupWindow::closeEvent(QCloseEvent *e)
{
    m_model.windowClosed();
    e->accept(); // hidden, kept for the next showing
}
