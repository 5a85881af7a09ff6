/*
 * Runs the help window. LoadFile parses the whole document into help_ and resets the history.
 * ShowContext finds a topic by context number and pushes the topic being left onto history_, and
 * Show renders the topic as HTML and retitles the window. Clicked links become context numbers and
 * go through ShowContext, while Back pops history_ until a topic is found. ShowHelp reuses the
 * parent's direct child viewer, rereads the file and falls back to the first topic when the
 * context is unknown.
 */
#include "app/help_viewer.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpViewer::THelpViewer(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("VORDALE! 95 Help"));
    // Hides the title bar's context help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(560, 520);

    ContentsBtn = new QPushButton(QStringLiteral("&Contents"), this);
    ContentsBtn->setObjectName(QStringLiteral("ContentsBtn"));
    // Neither button may become the dialog's default when focused, so Enter does not press
    // Contents or Back.
    ContentsBtn->setAutoDefault(false);
    BackBtn = new QPushButton(QStringLiteral("&Back"), this);
    BackBtn->setObjectName(QStringLiteral("BackBtn"));
    BackBtn->setAutoDefault(false);
    BackBtn->setEnabled(false);
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    // The browser does not follow links itself; BrowserAnchorClicked turns each link into a
    // context number instead.
    Browser->setOpenLinks(false);

    connect(ContentsBtn, &QPushButton::clicked, this, &THelpViewer::ContentsBtnClick);
    connect(BackBtn, &QPushButton::clicked, this, &THelpViewer::BackBtnClick);
    connect(Browser, &QTextBrowser::anchorClicked, this, &THelpViewer::BrowserAnchorClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ContentsBtn);
    buttons->addWidget(BackBtn);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser, 1);
}

bool THelpViewer::LoadFile(const QString& fileName, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString());
        return false;
    }
    const QByteArray text = file.readAll();
    // help_ is replaced only after the read succeeded. History and the current topic are reset
    // because their numbers refer to the old document.
    help_ = ReadHelpFile(std::string_view(text.constData(), text.size()));
    history_.clear();
    BackBtn->setEnabled(false);
    // Zero means no topic is shown, so the first ShowContext after a load pushes nothing onto the
    // history.
    current_ = 0;
    return true;
}

bool THelpViewer::ShowContext(int context)
{
    const HelpTopic* topic = help_.Find(context);
    if (!topic)
        return false;
    // Nothing is pushed for the first topic after a load or for a link to the topic already shown,
    // so Back never returns to the same page.
    if (current_ != 0 && current_ != context) {
        history_.push_back(current_);
        BackBtn->setEnabled(true);
    }
    Show(*topic);
    return true;
}

void THelpViewer::Show(const HelpTopic& topic)
{
    current_ = topic.context;
    Browser->setHtml(QString::fromStdString(HelpTopicHtml(topic)));
    setWindowTitle(QStringLiteral("VORDALE! 95 Help - %1").arg(QString::fromStdString(topic.title)));
}

void THelpViewer::ContentsBtnClick() { ShowContext(1); }

void THelpViewer::BackBtnClick()
{
    // An entry that Find does not resolve is dropped and the next older one is tried. When none is
    // left, the page stays as it was and Back is disabled.
    while (!history_.empty()) {
        const int context = history_.back();
        history_.pop_back();
        if (const HelpTopic* topic = help_.Find(context)) {
            Show(*topic);
            break;
        }
    }
    BackBtn->setEnabled(!history_.empty());
}

void THelpViewer::BrowserAnchorClicked(const QUrl& link)
{
    // A link that HelpLinkContext does not recognise yields no context and is ignored.
    if (const auto context = HelpLinkContext(link.toString().toStdString()))
        ShowContext(*context);
}

THelpViewer* ShowHelp(QWidget* parent, int context, QString* error)
{
    // Only a direct child of parent is reused. Without a parent, every call makes a new window.
    THelpViewer* viewer = parent ? parent->findChild<THelpViewer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    const bool created = viewer == nullptr;
    if (created)
        viewer = new THelpViewer(parent);
    // On failure a reused viewer keeps its document; only a viewer made by this call is deleted.
    if (!viewer->LoadFile(QString::fromLatin1(kHelpFileName), error)) {
        if (created)
            delete viewer;
        return nullptr;
    }
    // For an unknown context the first topic is shown. A document with no topics leaves the
    // browser as it was.
    if (!viewer->ShowContext(context) && !viewer->Help().topics.empty())
        viewer->ShowContext(viewer->Help().topics.front().context);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}
