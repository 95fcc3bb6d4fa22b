#include "ListaMarcable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace sangrix {

namespace {

// One entry of the list, by its row: made when a screen reader asks for it,
// dropped whenever the list's rows change.
class EntradaAccesible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    EntradaAccesible(QListWidget* lista, int fila) : lista_(lista), fila_(fila) {}

    bool isValid() const override { return lista_ != nullptr && Entrada() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return lista_ != nullptr ? lista_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(lista_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text que) const override {
        const QListWidgetItem* entrada = Entrada();
        if (entrada == nullptr) {
            return {};
        }
        switch (que) {
            case QAccessible::Name:
                return entrada->text();
            case QAccessible::Description:
                return entrada->data(Qt::AccessibleDescriptionRole).toString();
            default:
                return {};
        }
    }

    QAccessible::State state() const override {
        QAccessible::State estado;
        const QListWidgetItem* entrada = Entrada();
        if (entrada == nullptr) {
            estado.invalid = true;
            return estado;
        }
        estado.checkable = true;
        estado.checked = entrada->checkState() == Qt::Checked;
        estado.focusable = true;
        estado.selectable = true;
        estado.selected = entrada->isSelected();
        estado.focused = lista_->hasFocus() && lista_->currentItem() == entrada;
        estado.disabled = !lista_->isEnabled();
        estado.invisible = !lista_->viewport()->rect().intersects(lista_->visualItemRect(entrada));
        return estado;
    }

    QRect rect() const override {
        const QListWidgetItem* entrada = Entrada();
        if (entrada == nullptr) {
            return {};
        }
        const QRect lugar = lista_->visualItemRect(entrada);
        return QRect(lista_->viewport()->mapToGlobal(lugar.topLeft()), lugar.size());
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // Ticking from a screen reader is a tick like a click: the entry is
    // made current first, so the window counts it.
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& accion) override {
        QListWidgetItem* entrada = Entrada();
        if (accion != toggleAction() || entrada == nullptr || !lista_->isEnabled()) {
            return;
        }
        lista_->setCurrentItem(entrada);
        entrada->setCheckState(entrada->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QListWidgetItem* Entrada() const {
        return lista_ != nullptr && fila_ < lista_->count() ? lista_->item(fila_) : nullptr;
    }

    QPointer<QListWidget> lista_;
    int fila_;
};

// The list itself: its entries are the children, by row, as the list's own
// focus events name them.
class ListaAccesible : public QAccessibleWidget {
  public:
    explicit ListaAccesible(QListWidget* lista) : QAccessibleWidget(lista, QAccessible::List) {
        const auto olvidar = [this] { Olvidar(); };
        QAbstractItemModel* modelo = lista->model();
        conexiones_ = {
            QObject::connect(modelo, &QAbstractItemModel::rowsInserted, olvidar),
            QObject::connect(modelo, &QAbstractItemModel::rowsRemoved, olvidar),
            QObject::connect(modelo, &QAbstractItemModel::modelReset, olvidar),
            QObject::connect(modelo, &QAbstractItemModel::layoutChanged, olvidar),
            QObject::connect(modelo, &QAbstractItemModel::dataChanged,
                             [lista](const QModelIndex& desde, const QModelIndex& hasta,
                                     const QList<int>& roles) {
                                 if (!roles.contains(Qt::CheckStateRole)) {
                                     return;
                                 }
                                 QAccessible::State cambio;
                                 cambio.checked = true;
                                 for (int fila = desde.row(); fila <= hasta.row(); ++fila) {
                                     QAccessibleStateChangeEvent evento(lista, cambio);
                                     evento.setChild(fila);
                                     QAccessible::updateAccessibility(&evento);
                                 }
                             }),
        };
    }
    ~ListaAccesible() override {
        for (const QMetaObject::Connection& conexion : conexiones_) {
            QObject::disconnect(conexion);
        }
        Olvidar();
    }

    int childCount() const override { return Lista()->count(); }

    QAccessibleInterface* child(int indice) const override {
        if (indice < 0 || indice >= Lista()->count()) {
            return nullptr;
        }
        if (const auto conocida = hijos_.constFind(indice); conocida != hijos_.constEnd()) {
            return QAccessible::accessibleInterface(*conocida);
        }
        auto* nueva = new EntradaAccesible(Lista(), indice);
        hijos_.insert(indice, QAccessible::registerAccessibleInterface(nueva));
        return nueva;
    }

    int indexOfChild(const QAccessibleInterface* hijo) const override {
        for (auto it = hijos_.constBegin(); it != hijos_.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == hijo) {
                return it.key();
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint punto = Lista()->viewport()->mapFromGlobal(QPoint(x, y));
        const QListWidgetItem* entrada = Lista()->itemAt(punto);
        return entrada != nullptr ? child(Lista()->row(entrada)) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        return Lista()->currentRow() >= 0 ? child(Lista()->currentRow()) : nullptr;
    }

  private:
    QListWidget* Lista() const { return static_cast<QListWidget*>(widget()); }

    // The rows have moved: an entry's interface would name another row.
    void Olvidar() const {
        for (const QAccessible::Id id : std::as_const(hijos_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        hijos_.clear();
    }

    mutable QHash<int, QAccessible::Id> hijos_;
    std::vector<QMetaObject::Connection> conexiones_;
};

QAccessibleInterface* FabricaDeAccesibles(const QString& clase, QObject* objeto) {
    if (clase == QLatin1String(ListaMarcable::staticMetaObject.className())) {
        return new ListaAccesible(static_cast<QListWidget*>(objeto));
    }
    return nullptr;
}

}  // namespace

ListaMarcable::ListaMarcable(QWidget* padre) : QListWidget(padre) {
    static const bool instalada = [] {
        QAccessible::installFactory(FabricaDeAccesibles);
        return true;
    }();
    static_cast<void>(instalada);
}

}  // namespace sangrix
