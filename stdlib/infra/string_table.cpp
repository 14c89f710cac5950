// The texts of the library's string table. Each entry is one multi-language text: the English
// part first, then the other languages, each opened by its code between bars.
#include "stdlib/infra/string_table.h"

#include <algorithm>

namespace VXRHCRVH__000Vav {
namespace {

// One row a text, as long as its text: the table reads best unwrapped.
// clang-format off
constexpr StringTableEntry kTable[] = {
    // Aborted process.
    {100, "Process Aborted|de|Vorgang abgebrochen|fr|Processus abandonné|it|Processo terminato|es|Proceso anulado|ru|Процесс прерван"},
    // Evaluation errors of the builtin functions.
    {1000, "Variable \"%{s}\" not defined!|ru|Переменная \"%{s}\" не определена!"},
    {1001, "Wrong context!|ru|Неверный контекст!"},
    {1002, "Variable \"%{s}\" has the wrong type!|ru|Переменная \"%{s}\" имеет неверный тип!"},
    {1003, "Variable \"%{s}\" has the wrong type!|ru|Переменная \"%{s}\" имеет неверный тип!"},
    {1004, "Comm status \"%{s}\" not found!|ru|Статус коммуникации \"%{s}\" не найден!"},
    {1005, "Device status \"%{s}\" not found!|ru|Статус устройства \"%{s}\" не найден!"},
    {1006, "Command \"%{s}\" not found!|ru|Команда \"%{s}\" не найдена!"},
    {1007, "Response code \"%{s1}\" for command \"%{s2}\" not found!|ru|Код ответа \"%{s1}\" для команды \"%{s2}\" не найден!"},
    {1008, "Status \"%{s2}\" in status variable \"%{s1}\" not found!|ru|Статус \"%{s2}\" в переменной статуса \"%{s1}\" не найден!"},
    {1009, "Status \"%{s2}\" in status variable \"%{s1}\" not found!|ru|Статус \"%{s2}\" в переменной статуса \"%{s1}\" не найден!"},
    {1010, "Masked command request byte not completed!|ru|Маскированный байт запроса команды не заполнен!"},
    {1011, "Variable \"%{s}\" has an unsupported type!|ru|Переменная \"%{s}\" имеет неподдерживаемый тип!"},
    {1012, "Not enough bytes received!|ru|Получено недостаточно байтов!"},
    {1013, "Method \"%{s}\" not in list!|ru|Метод \"%{s}\" отсутствует в списке!"},
    // Connection.
    {1051, "could not establish a connection|de|Verbindungsaufbau gescheitert|ru|Неудалось установить соединение"},
    {1052, "synchronization failed|de|Synchronisation gescheitert|ru|Ошибка синхронизации"},
    // Communication status bits.
    {1100, "Communication error|fr|Erreur de communication|de|Kommunikationsfehler|kt|tuusinn era-|ru|Ошибка коммуникации"},
    {1101, "Buffer overflow|fr|Débordement tampon|de|Pufferüberlauf|kt|baltufwa- o-ba-huro-|ru|Переполнение буфера"},
    {1103, "Longitudinal parity error|fr|Erreur de parité longitudinale|de|Längsparitätsfehler|kt|suihei pariti era-|ru|Ошибка продольной чётности"},
    {1104, "Framing error|fr|Erreur de trame|de|Rahmenfehler|kt|fure-minngu era-|ru|Ошибка кадра"},
    {1105, "Overrun error|fr|Erreur de débordement|de|Überlauffehler|kt|o-ba-rann era-|ru|Ошибка переполнения"},
    {1106, "Vertical parity error|fr|Erreur de parité verticale|de|Querparitätsfehler|kt|suichoku pariti era-|ru|Ошибка вертикальной чётности"},
    {1107, "Message Time-out|fr|Délai de message dépassé|de|Zeitüberschreitung der Nachricht|kt|messe-ji taimuauto|ru|Тайм-аут сообщения"},
    // Field device status bits.
    {1154, "Hardware Device Status|fr|Etat matériel de l'instrument|de|Hardware-Gerätestatus|kt|ha-dowea debaisu sute-tasu|ru|Аппаратный статус устройства"},
    {1155, "Process applied to the primary variable is outside the operating limits of the field device|fr|Le procédé appliqué à la variable primaire est hors des limites de fonctionnement de l'instrument|de|Der Prozess der Primärvariablen liegt außerhalb der Betriebsgrenzen des Feldgeräts|kt|purosesu ga puraimari hennsuu no sadou hanni gai desu|ru|Процесс первичной переменной вне рабочих пределов полевого устройства"},
    {1156, "Process applied to the non-primary variable is outside the operating limits of the field device|fr|Le procédé appliqué à une variable non primaire est hors des limites de fonctionnement de l'instrument|de|Der Prozess einer Nicht-Primärvariablen liegt außerhalb der Betriebsgrenzen des Feldgeräts|kt|purosesu ga puraimari igai no hennsuu no sadou hanni gai desu|ru|Процесс непервичной переменной вне рабочих пределов полевого устройства"},
    {1157, "Analog output 1 and its digital representation are outside the operating range limits, and not responding to input|fr|La sortie analogique 1 et sa représentation numérique sont hors des limites de la plage de fonctionnement et ne réagissent pas à l'entrée|de|Analogausgang 1 und sein digitaler Wert liegen außerhalb der Bereichsgrenzen und folgen dem Eingang nicht|kt|anarogu shutsuryoku 1 ga hanni gai de nyuuryoku ni outou simasenn|ru|Аналоговый выход 1 и его цифровое значение вне пределов рабочего диапазона и не реагируют на вход"},
    {1158, "Analog output 1 and its digital representation are in fixed mode, and not responsive to input changes|fr|La sortie analogique 1 et sa représentation numérique sont en mode fixe et ne réagissent pas aux variations de l'entrée|de|Analogausgang 1 und sein digitaler Wert sind fest eingestellt und folgen Änderungen des Eingangs nicht|kt|anarogu shutsuryoku 1 ga kotei mo-do de nyuuryoku ni outou simasenn|ru|Аналоговый выход 1 и его цифровое значение зафиксированы и не реагируют на изменения входа"},
    {1159, "Field device has more status available|fr|L'instrument dispose d'autres informations d'état|de|Weitere Statusinformationen im Feldgerät verfügbar|kt|fwi-rudodebaisu ni tuika sute-tasu ga arimasu|ru|У полевого устройства есть дополнительный статус"},
    {1160, "A reset or self test of the field device has occurred, or power has been removed and reapplied|fr|Une réinitialisation ou un autotest de l'instrument a eu lieu, ou l'alimentation a été coupée puis rétablie|de|Das Feldgerät wurde zurückgesetzt, hat einen Selbsttest ausgeführt oder war ohne Spannung|kt|risetto mataha jikosinndann ga okonawareta ka, dengen ga saitounyuu saremasita|ru|Произошёл сброс или самотестирование полевого устройства, либо питание было отключено и включено снова"},
    {1161, "A modification has been made to the configuration of the field device|fr|La configuration de l'instrument a été modifiée|de|Die Konfiguration des Feldgeräts wurde geändert|kt|fwi-rudodebaisu no settei ga hennkou saremasita|ru|Конфигурация полевого устройства была изменена"},
    {1162, "Field device has malfunctioned due to a hardware error or failure|fr|Défaillance de l'instrument due à une erreur ou une panne matérielle|de|Fehlfunktion des Feldgeräts durch einen Hardwarefehler|kt|ha-dowea era- niyori fwi-rudodebaisu ga koshou simasita|ru|Неисправность полевого устройства из-за аппаратной ошибки или отказа"},
    // Evaluation errors of the kernel and the GUI.
    {1198, "cyclic evaluation of command|de|Zyklus in Kommandoberechnung|ru|Циклическое вычисление команды"},
    {1199, "cyclic evaluation of variable|de|Zyklus in Variablenberechnung|ru|Циклическое вычисление переменной"},
    {1200, "Object Error|de|Objekt Fehler|ru|Ошибка объекта"},
    {1201, "impossible to read variable from device|de|Variable konnte nicht vom Gerät gelesen werden|ru|Невозможно прочитать переменную из устройства"},
    {1202, "impossible to communicate with device|de|Kommunikation mit dem Gerät gescheitert|ru|Невозможно связаться с устройством"},
    {1203, "variable is not valid|de|Variable ist nicht valid|ru|Переменная недействительна"},
    {1204, "impossible to write variable to device|de|Variable konnte nicht in das Gerät geschrieben werden|ru|Невозможно записать переменную в устройство"},
    {1205, "variable cannot be written|de|Variable ist nicht schreibbar|ru|Переменная не может быть записана"},
    {1206, "variable is not valid|de|Variable ist nicht valid|ru|Переменная недействительна"},
    {1207, "unknown menu item|de|Unbekannter Menüeintrag|ru|Неизвестный пункт меню"},
    {1208, "display item must be variable|ru|Элемент отображения должен быть переменной"},
    {1209, "edit item must be variable or write-as-one relation|ru|Элемент редактирования должен быть переменной или отношением совместной записи"},
    {1210, "only edit items can be edited in Edit Displays|de|nur variablen können in einem Edit Display editiert werden|ru|В окнах редактирования можно изменять только элементы редактирования"},
    {1211, "highlighted variables must be all checked|de|markierte variablen müssen alle editiert werden|ru|Все выделенные переменные должны быть проверены"},
    {1212, "method is not valid|de|Methode ist nicht valid|ru|Метод недействителен"},
    {1213, "variable cannot be currently edited|de|Variable kann momentan nicht editiert werden|ru|Переменная сейчас не может быть изменена"},
    // States of an edit item.
    {1300, "value changed by user|de|Der Wert wurde geändert|ru|Значение изменено пользователем"},
    {1301, "has to be edited|de|Eingabe erforderlich|ru|Требует редактирования"},
    {1302, "dynamic value|de|Der Wert ist dynamisch|ru|Динамическое значение"},
    {1303, "value is read only|de|Der Wert ist gesperrt|ru|Значение только для чтения"},
    {1304, "click the icon or press <F1>|de|Klicken Sie das Icon oder drücken Sie F1, um mehr Hilfe zu erhalten.|ru|Щёлкните иконку или нажмите F1 для получения помощи"},
    {1305, "initial value|de|Initialisierungswert|ru|Начальное значение"},
    // Edit errors and dialog captions.
    {1350, "specific error|de|Unbekannter Fehler|ru|Специфическая ошибка"},
    {1351, "data type error|de|Datentypfehler|ru|Ошибка типа данных"},
    {1352, "syntax error|de|Syntaxfehler|ru|Синтаксическая ошибка"},
    {1353, "range check failed|de|Bereichsverletzung|ru|Значение вне допустимого диапазона"},
    {1354, "to many chanracters|de|Zeichenkette zu lang|ru|Слишком много символов"},
    {1355, "string contains a non legal character|de|Ungültige Zeichen in der Zeichenkette|ru|Строка содержит недопустимый символ"},
    {1356, "Action|de|Aktion|ru|Действие"},
    {1357, "Parameter|de|Parameter|ru|Параметр"},
    {1358, "Value|de|Wert|ru|Значение"},
    {1359, "Status|ru|Статус"},
    {1360, "normal|ru|нормальный"},
    {1361, "Description|de|Beschreibung|ru|Описание"},
    {1362, "OK"},
    {1363, "Cancel Method|de|Abbruch Methode|ru|Прервать метод"},
    {1364, "Error|de|Fehler|ru|Ошибка"},
    {1365, "Help|de|Hilfe|ru|Помощь"},
    // Command errors.
    {1400, "Command Error|de|Kommando-Fehler|ru|Ошибка команды"},
    {1401, "Response Code|de|Antwort-Code|ru|Код ответа"},
    {1402, "unknown error!|de|unbekannter Fehler!|ru|неизвестная ошибка!"},
    // Function and menu names.
    {1500, "Communication|de|Kommunikation|ru|Коммуникация"},
    {1501, "Offline Parameters|de|Offline Parameter|ru|Оффлайн параметры"},
    {1502, "Online Parameterize|de|Online Parametrierung|ru|Онлайн параметризация"},
    {1503, "Observe|de|Beobachten|ru|Наблюдение"},
    {1504, "Simulation|de|Simulation|ru|Моделирование"},
    {1505, "Simulation|de|Simulation|ru|Моделирование"},
    {1506, "Compare|de|Vergleichen|ru|Сравнение"},
    {1507, "Hot key|fr|Touche rapide|de|Blitztaste|kt|hotto ki-|ru|Горячая клавиша"},
    {1508, "Device setup|de|Geräteeinstellung|ru|Настройка устройства"},
    {1509, "Diag/Service|fr|Diag. et réglages|de|Diagnose/Service|kt|sinndann/sa-bisu|ru|Диагностика/Сервис"},
    {1510, "Test device|fr|Test instrument|de|Gerät testen|kt|debaisu tesuto|ru|Тест устройства"},
    {1511, "Calibration|de|Kalibrierung|ru|Калибровка"},
    {1512, "Process Variables|de|Prozessvariablen|ru|Переменные процесса"},
    {1513, "Process Trend|de|Trenddarstellung|ru|Тренд процесса"},
    {1514, "Adjust Set Value|de|Abgleich|ru|Настройка уставки"},
    // Toolbar actions and refresh settings.
    {1601, "Dynamic Parameter Refresh|de|Aktualisierung dynamischer Parameter|ru|Обновление динамических параметров"},
    {1602, "timer interval for refresh of dynamic parameters|de|Zeitintervall für die Aktualisierung dynamischer Parameter|ru|Интервал времени для обновления динамических параметров"},
    {1603, "Load from Device|de|Laden vom Gerät|ru|Загрузить из устройства"},
    {1604, "load the complete data set from the device|de|Laden des gesamten Datensatzes vom Gerät|ru|Загрузить весь набор данных из устройства"},
    {1605, "Save to Device|de|Speichern im Gerät|ru|Сохранить в устройстве"},
    {1606, "save the complete data set to the device|de|Speichern des gesamten Datensatzes im Gerät|ru|Сохранить весь набор данных в устройстве"},
    {1607, "Write Changes to Device|de|Schreiben der Änderungen|ru|Записать изменения в устройство"},
    {1608, "write all changes to the device|de|Schreiben aller geänderten Daten in das Gerät|ru|Записать все изменения в устройство"},
    {1609, "Print Data|de|Daten drucken|ru|Печать данных"},
    {1610, "print data associated with the current dialog|de|druckt die angezeigten Daten|ru|Печать данных текущего диалога"},
    {1611, "Set Devault Values|de|Defaultwerte setzen|ru|Установить значения по умолчанию"},
    {1612, "set all persistent variables to the default value|de|setzt die Defaulwerte für den persistenten Datensatz|ru|Установить все сохраняемые переменные в значения по умолчанию"},
    {1613, "Help|de|Hilfe|ru|Помощь"},
    {1614, "Open the DTM Manual|de|Öffnet die DTM Benutzerhandbuch|ru|Открыть руководство DTM"},
    {1650, "No Refresh|de|keine Aktualisierung|ru|Обновление отсутствует"},
    {1651, "after 5 sec|de|nach 5 Sek.|ru|через 5 сек"},
    {1652, "after 10 sec|de|nach 10 Sek.|ru|через 10 сек"},
    {1653, "after 20 sec|de|nach 20 Sek.|ru|через 20 сек"},
    {1654, "after 30 sec|de|nach 30 Sek.|ru|через 30 сек"},
    {1655, "after 60 sec|de|nach 60 Sek.|ru|через 60 сек"},
    {1660, "Static Parameter Refresh|de|Aktualisierung statischer Parameter|ru|Обновление статических параметров"},
    {1661, "timer interval for refresh of static parameters|de|Zeitintervall für die Aktualisierung statischer Parameter|ru|Интервал времени для обновления статических параметров"},
    {1662, "No Refresh|de|keine Aktualisierung|ru|Обновление отсутствует"},
    {1663, "after 2 min|de|nach 2 Min.|ru|через 2 мин"},
    {1664, "after 5 min|de|nach 5 Min.|ru|через 5 мин"},
    {1665, "after 10 min|de|nach 10 Min.|ru|через 10 мин"},
    {1666, "after 20 min|de|nach 20 Min.|ru|через 20 мин"},
    {1667, "after 30 min|de|nach 30 Min.|ru|через 30 мин"},
    {1668, "after 60 min|de|nach 60 Min.|ru|через 60 мин"},
    {1680, "Refresh on Connect|de|Aktualisierung beim Verbindungsaufbau|ru|Обновление при установке соединения"},
    {1681, "Sets the behavior for the connect.\r\nIf refresh is switched off, data that was loaded from the device in a previous session is not loaded from the device again. Update of the data is then dependend only from the refresh intervalls.\r\nIf refresh is switched on, all data will be loaded from the device."
           "|de|Legt das Verhalten während eines Verbindungsaufbaus fest.\r\nWird die Aktualisierung ausgeschaltet, werden die zuletzt gelesenen Daten weiter verwendet. Die Aktualiserung der Daten ist dann abhängig von der Einstellung der Aktualisierungsintervalle.\r\nWird die Aktualisierung eingeschaltet, werden alle benötigten Daten direkt vom Gerät neu geladen."
           "|ru|Задаёт поведение при установке соединения.\r\nЕсли обновление выключено, данные, загруженные из устройства в предыдущем сеансе, повторно не загружаются. Данные тогда обновляются только по интервалам обновления.\r\nЕсли обновление включено, все данные загружаются из устройства."},
    {1682, "No Refresh|de|keine Aktualisierung |ru|Обновление отсутствует"},
    {1683, "Refresh Data Set|de|Datensatz Aktualisieren|ru|Обновить набор данных"},
    // Data response codes.
    {1700, "Data Response Codes|fr|Codes de réponse données|de|Daten-Antwortcodes|kt|de-ta outou ko-do|ru|Коды ответа данных"},
    {1701, "(undefined)|fr|(non défini)|kt|(miteigi)|ru|(не определено)"},
    {1702, "Invalid selection|fr|Sélection invalide|de|Ungültige Auswahl|kt|mukouna senntaku|ru|Недопустимый выбор"},
    {1703, "Value was too high|fr|Valeur trop élevée|de|Wert zu groß|kt|atai ga ookisugimasu|ru|Значение слишком велико"},
    {1704, "Value was too low|fr|Valeur trop faible|de|Wert zu klein|kt|atai ga tiisasugimasu|ru|Значение слишком мало"},
    {1705, "Too few data bytes received|fr|Trop peu d'octets de données reçus|de|Zu wenige Datenbytes empfangen|kt|jusinn de-ta baito ga tarimasenn|ru|Получено слишком мало байтов данных"},
    {1706, "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-|ru|Устройство-специфическая ошибка"},
    {1707, "In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do|ru|В режиме защиты от записи"},
    {1716, "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu|ru|Доступ ограничен"},
    {1732, "Device is busy|fr|Instrument occupé|de|Gerät ist beschäftigt|kt|debaisu ha biji- desu|ru|Устройство занято"},
    {1764, "Command not implemented|fr|Commande non implémentée|de|Kommando nicht implementiert|kt|komanndo ha jissou sareteimasenn|ru|Команда не реализована"},
    // Progress, host variable labels and communication abort.
    {1800, "Progress|fr|Progrès|de|Fortschritt|ru|Прогресс"},
    {1801, "Action|fr|Action|de|Aktion|ru|Дейсвие"},
    {1802, "Step|fr|Étape|de|Schritt|ru|Шаг"},
    {1803, "Offline Parameters|de|Offline Parameter|ru|Оффлайн параметры"},
    {1804, "Process variables|fr|Variables procédé|de|Prozeßvariablen|kt|purosesu bariaburu|ru|Переменные процесса"},
    {1805, "Transmitter Status|ru|Статус трансмиттера"},
    {1806, "Status|fr|Etat|de|Zustand|kt|sute-tasu|ru|Статус"},
    {1807, "Online Mode|de|Online Modus|ru|Режим онлайн"},
    {1808, "Offline|ru|Оффлайн"},
    {1809, "Online|ru|Онлайн"},
    {1810, "Online Synchronous|de|Online (synchron)|ru|Синхронизация онлайн"},
    {1811, "Last Communication Error|de|letzter Kommunikationsfehler|ru|Последняя ошибка коммуникации"},
    {1817, "The communication DTM sent abort.|de|Der Kommunikations-DTM hat einen Abbruch gesendet.|ru|Коммуникационный DTM прислал прерывание."},
    // Internal error.
    {1900, "DTM Internal Error!|de|Interner DTM-Fehler!|ru|Внутренняя ошибка DTM!"},
    {1901, "Current action aborted.|de|Aktuelle Aktion abgebrochen.|ru|Текущее действие прервано."},
    // Online states.
    {3000, "No Connection|de|keine Verbindung|ru|Нет соединения"},
    {3001, "Not Connected|de|nicht verbunden|ru|Не соединён"},
    {3002, "No Device Found|de|kein Gerät gefunden|ru|Устройство не найдено"},
    {3003, "Wrong Device|de|falsches Gerät|ru|Неверное устройство"},
    {3004, "Connecting|de|Verbindungsaufbau|ru|Установка соединения"},
    {3005, "Check Connected Device Type|de|Überprüfung des angeschlossenen Geräts|ru|Проверка присоединённого устройства"},
    {3006, "Preparing Disconnect|de|Vorbereitung des Verbindungsabbaus|ru|Подготовка к разрыву соединения"},
    {3007, "Disconnecting|de|Verbindungsabbau|ru|Разрыв соединения"},
    {3010, "Connected|de|verbunden|ru|Соединение установлено"},
    {3100, "Waiting ...|de|Warten ...|ru|Ожидание ..."},
    // Response code classes.
    {4000, "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn|ru|Нет спец. ошибок"},
    {4001, "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-|ru|Устройство-специфическая ошибка"},
    {4002, "In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do|ru|В режиме защиты от записи"},
    {4003, "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu|ru|Доступ ограничен"},
    // DDL syntax errors and message captions.
    {11001, "Syntax error|de|Syntaxfehler|fr|Erreur de syntaxe|it|Errore di sintassi|es|Error de sintaxis|ru|Синтаксическая ошибка"},
    {11002, "Syntax error in DDL declaration|de|Syntaxfehler in der DDL-Deklaration|fr|Erreur de syntaxe dans la déclaration DDL|it|Errore di sintassi nella dichiarazione DDL|es|Error de sintaxis en la declaración DDL|ru|Синтаксическая ошибка в объявлении DDL"},
    {11003, "Critical Error|de|Kritischer Fehler|fr|Erreur critique|it|Errore critico|es|Error crítico|ru|Критическая ошибка"},
    {11004, "Critical syntax error in DDL declaration. Aborting current action!|de|Kritischer Syntaxfehler in der DDL-Deklaration. Die aktuelle Aktion wird abgebrochen!|fr|Erreur de syntaxe critique dans la déclaration DDL. L'action en cours est interrompue !|it|Errore di sintassi critico nella dichiarazione DDL. L'azione corrente viene interrotta!|es|Error de sintaxis crítico en la declaración DDL. ¡Se interrumpe la acción actual!|ru|Критическая синтаксическая ошибка в объявлении DDL. Текущее действие прерывается!"},
    {11005, "Message|de|Meldung|fr|Message|it|Messaggio|es|Mensaje|ru|Сообщение"},
    {11006, "Input Message|de|Eingabe|fr|Saisie|it|Immissione|es|Entrada|ru|Ввод"},
    // Data set synchronisation, device check and DTM functions.
    {21001, "Synchronization of Data Sets|de|Datensatz-Synchronisation|ru|Синхронизация наборов данных"},
    {21002, "It is not possible to start online operations as long as the local data and the device data have not been synchronized.\r\nTo synchronize the data sets please select one of the following actions:"
            "|de|Bevor die lokalen Datensätze mit den Gerätedaten nicht synchronisiert wurden, kann kein Online-Dialog aufgerufen werden.\r\nDie Datensatz-Synchronisation kann mit einer der folgenden Aktionen durchgeführt werden:"
            "|ru|Онлайн-операции невозможны, пока локальные данные и данные устройства не синхронизированы.\r\nДля синхронизации наборов данных выберите одно из следующих действий:"},
    {21100, "The connected device does not match to the current DTM.\r\nCheck failed for follwing items:|de|Das angeschlossene Gerät passt nicht zum aktuellen DTM.\r\nÜberprüfung scheiterte für folgende Werte:|ru|Подключённое устройство не соответствует текущему DTM.\r\nПроверка не пройдена для следующих элементов:"},
    {21101, "Connection to device could not be established!|de|Die Verbindung zum Gerät konnte nicht aufgebaut werden!|ru|Не удалось установить соединение с устройством!"},
    {21102, "Device does not respond! Disconnecting ...|de|Das Gerät antwortet nicht! Die Verbindung wird abgebaut ...|ru|Устройство не отвечает! Разрыв соединения ..."},
    {21300, "About|de|Info über|ru|О программе"},
    {21370, "Reconnect|de|Verbindung neu aufbauen|ru|Восстановить соединение"},
    {21380, "Refresh Online Data|de|Online-Datensatz aktualisieren|ru|Обновить онлайн-данные"},
    {21381, "Rejects the online data set, so that all data is read again from the device.|de|Verwirft alle gespeicherten Online-Daten und liest diese neu aus dem Gerät aus.|ru|Отбрасывает онлайн-набор данных, чтобы все данные были заново прочитаны из устройства."},
    {21402, "The function is not available.|de|Die Funktion ist nicht verfügbar.|fr|La fonction n'est pas disponible.|it|La funzione non è disponibile.|es|La función no está disponible.|ru|Функция недоступна."},
    // Jobs and printing.
    {22000, "Upload Data from Device|de|Lese Daten vom Gerät|ru|Чтение данных из устройства"},
    {22001, "Download Data to Device|de|Schreibe Daten zum Gerät|ru|Запись данных в усткойство"},
    {22002, "Comparing Data with Device|de|Vergleiche Daten mit dem Gerät|ru|Сравнение данных с устройством"},
    {22003, "Preparing Data for Upload|de|Daten zum Upload Vorbereiten|ru|Подготовка данных к чтению"},
    {22004, "Preparing Data for Download|de|Daten zum Download Vorbereiten|ru|Подготовка данных к записи"},
    {22005, "Upload Failed!|de|Upload fehlgeschlagen!"},
    {22006, "Download Failed!|de|Download fehlgeschlagen"},
    {22100, "Printing ...|de|Drucken ...|ru|Печать ..."},
    {22101, "WARNING: Parameterization is not possible because \"%TITLE\" is opened.|de|WARNUNG: Parametrierung ist nicht möglich, weil \"%TITLE\" geöffnet ist.|ru|ВНИМАНИЕ: параметризация невозможна, так как открыто \"%TITLE\"."},
    // FDT communication.
    {23001, "Connect response received that was not requested. InvokID:|de|Nicht angeforderte Verbindungsantwort empfangen. InvokID:|ru|Получен незапрошенный ответ на соединение. InvokID:"},
    {23002, "Disconnect response received that was not requested. InvokID:|de|Nicht angeforderte Antwort auf Verbindungsabbau empfangen. InvokID:|ru|Получен незапрошенный ответ на разъединение. InvokID:"},
    {23003, "Transaction response received that was not requested. InvokID:|de|Nicht angeforderte Transaktionsantwort empfangen. InvokID:|ru|Получен незапрошенный ответ на транзакцию. InvokID:"},
    {23004, "Connect request failed|de|Verbindungsanforderung fehlgeschlagen|ru|Запрос на соединение не выполнен"},
    {23005, "Disconnect request failed|de|Anforderung des Verbindungsabbaus fehlgeschlagen|ru|Запрос на разъединение не выполнен"},
    {23006, "Transaction request failed|de|Transaktionsanforderung fehlgeschlagen|ru|Запрос транзакции не выполнен"},
    {23007, "Transaction Request Failed|de|Transaktionsanforderung fehlgeschlagen|ru|Запрос транзакции не выполнен"},
    {23008, "Connect Request Failed|de|Verbindungsanforderung fehlgeschlagen|ru|Запрос на соединение не выполнен"},
    {23009, "Disconnect Request Failed|de|Anforderung des Verbindungsabbaus fehlgeschlagen|ru|Запрос на разъединение не выполнен"},
    {23010, "Cannot communicate with the communication DTM. The communication reference is empty.|de|Keine Kommunikation mit dem Kommunikations-DTM möglich. Die Kommunikationsreferenz ist leer.|ru|Невозможно связаться с коммуникационным DTM. Ссылка на коммуникацию пуста."},
    // Data set lock.
    {24001, "Data Base Locked|de|Datenbank gesperrt|ru|База данных заблокирована"},
    {24002, "User %1 locked database|de|Benutzer %1 hat die Datenbank gesperrt|ru|Пользователь %1 заблокировал базу данных"},
    {24003, "Please wait until database is unlocked.|de|Bitte warten Sie, bis die Datenbank freigegeben ist.|ru|Подождите, пока база данных будет разблокирована."},
    {24004, "Data Base Unlocked|de|Datenbank freigegeben|ru|База данных разблокирована"},
    {24005, "User %1 unlocked data base|de|Benutzer %1 hat die Datenbank freigegeben|ru|Пользователь %1 разблокировал базу данных"},
    {24006, "The DTM now tries to lock the database for the current user.|de|Der DTM versucht jetzt, die Datenbank für den aktuellen Benutzer zu sperren.|ru|DTM пытается заблокировать базу данных для текущего пользователя."},
    // Persistence and HART read-only mode.
    {25000, "Cannot read persistent data.|de|Persistente Daten können nicht gelesen werden.|ru|Невозможно прочитать сохранённые данные."},
    {25001, "Unknown persistent data stream version. |de|Unbekannte Version des persistenten Datenstroms. |ru|Неизвестная версия потока сохранённых данных. "},
    {25020, "The DTM is set to HART Read Only Mode according AI880 specification.|de|Der DTM ist gemäß der Spezifikation AI880 im HART-Nur-Lese-Modus.|ru|DTM переведён в режим HART только для чтения согласно спецификации AI880."},
    {25021, "HART Read Only Mode is disabled|de|HART-Nur-Lese-Modus ist ausgeschaltet|ru|Режим HART только для чтения отключён"},
    {25022, "No up-/download is possible during the DTM is set to HART Read Only mode.|de|Im HART-Nur-Lese-Modus des DTM ist kein Up-/Download möglich.|ru|Чтение и запись данных невозможны, пока DTM находится в режиме HART только для чтения."},
    {25023, "HART Read-Only Mode|de|HART-Nur-Lese-Modus|ru|Режим HART только для чтения"},
    {25024, "This action is not allowed during the DTM is set to HART Read Only mode.|de|Diese Aktion ist im HART-Nur-Lese-Modus des DTM nicht erlaubt.|ru|Это действие недопустимо, пока DTM находится в режиме HART только для чтения."},
    {25025, "This action is not allowed during the DTM's dataset is locked.|de|Diese Aktion ist nicht erlaubt, solange der Datensatz des DTM gesperrt ist.|ru|Это действие недопустимо, пока набор данных DTM заблокирован."},
};
// clang-format on

constexpr bool ascending() {
  for (std::size_t i = 1; i < std::size(kTable); ++i)
    if (kTable[i - 1].id >= kTable[i].id) return false;
  return true;
}
static_assert(ascending(), "string table ids must ascend");

}  // namespace

std::span<const StringTableEntry> stringTable() noexcept { return kTable; }

std::string_view findString(std::int32_t id) noexcept {
  auto it = std::lower_bound(std::begin(kTable), std::end(kTable), id,
                             [](const StringTableEntry& e, std::int32_t v) { return e.id < v; });
  return it != std::end(kTable) && it->id == id ? it->text : std::string_view{};
}

}  // namespace VXRHCRVH__000Vav
