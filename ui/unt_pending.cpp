#include "unt_main.h"

// Handlers that start-up and navigation already call, for pages whose content comes later: the
// reference trees. Each moves to its page's own file when the page is built.

void Tfrm_main::TreeView1Change(QObject* Sender, QTreeWidgetItem* Node)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Node);
}

void Tfrm_main::TreeView2Change(QObject* Sender, QTreeWidgetItem* Node)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Node);
}
