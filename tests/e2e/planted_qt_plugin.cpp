// Stands for a Qt plugin another user has put in a plugin folder beside a
// copy of the program: an input method the desktop asks for (QT_IM_MODULE)
// that Qt's own folder lacks. Loading it runs the constructor of
// planted_module.cpp, which is built into it.
#include <QObject>

class PlantedInputContextPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPlatformInputContextFactoryInterface.5.1" FILE
                          "planted_qt_plugin.json")
};

#include "planted_qt_plugin.moc"
