<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>DocumentTools</name>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Рука&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Перетаскивайте изображение, чтобы прокрутить его, когда оно больше окна.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Масштаб&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Щёлкните, чтобы увеличить, Alt+щелчок — чтобы уменьшить, или обведите рамкой часть изображения, которую нужно увеличить.</translation>
    </message>
</context>
<context>
    <name>GetWsNameUIClass</name>
    <message>
        <source>Workspace Name</source>
        <translation>Имя рабочей среды</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Halvane</name>
    <message>
        <source>Error: presets folder %1 not found</source>
        <translation>Папка %1 не найдена.</translation>
    </message>
    <message>
        <source>The group and its contents will be removed, you are assured?</source>
        <translation>Удалить группу вместе со всеми её эффектами?</translation>
    </message>
    <message>
        <source>The preset will be removed, you are assured?</source>
        <translation>Удалить эффект?</translation>
    </message>
    <message>
        <source>Cannot remove a file, remove a preset from the list?</source>
        <translation>Не удалось удалить файл. Убрать эффект из списка?</translation>
    </message>
    <message>
        <source>Import Halvane presets</source>
        <translation>Импорт эффектов</translation>
    </message>
    <message>
        <source>All presets already imported</source>
        <translation>Эти эффекты уже импортированы.</translation>
    </message>
    <message>
        <source>It is &apos;blank&apos; preset</source>
        <translation>Это пустой эффект.</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>Документ XML</translation>
    </message>
    <message>
        <source>Save path choosing</source>
        <translation>Сохранение эффекта</translation>
    </message>
</context>
<context>
    <name>HalvanePresets</name>
    <message>
        <source>01_Group</source>
        <translation>Радужные огни</translation>
    </message>
    <message>
        <source>02_Group</source>
        <translation>Блики и пятна</translation>
    </message>
    <message>
        <source>03_Group</source>
        <translation>Сияющая звезда</translation>
    </message>
    <message>
        <source>04_Group</source>
        <translation>Каскад света</translation>
    </message>
    <message>
        <source>05_Group</source>
        <translation>Закат</translation>
    </message>
    <message>
        <source>06_Group</source>
        <translation>Узкие лучи</translation>
    </message>
    <message>
        <source>07_Group</source>
        <translation>Широкие лучи</translation>
    </message>
    <message>
        <source>08_Group</source>
        <translation>Сюрреалистический диск</translation>
    </message>
    <message>
        <source>09_Group</source>
        <translation>Цветные фильтры</translation>
    </message>
    <message>
        <source>10_Group</source>
        <translation>Лунный свет</translation>
    </message>
    <message>
        <source>11_Group</source>
        <translation>Искры</translation>
    </message>
    <message>
        <source>12_Group</source>
        <translation>Инопланетные огни</translation>
    </message>
</context>
<context>
    <name>HalvaneTools</name>
    <message>
        <source>Lights Tool</source>
        <translation>Световая линия</translation>
    </message>
    <message>
        <source>LightsTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Световая линия&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Перетаскивайте концы световой линии, чтобы расположить, масштабировать и повернуть весь эффект; перетаскивайте точку элемента, чтобы сдвинуть его вдоль линии.</translation>
    </message>
    <message>
        <source>Star Dust Tool</source>
        <translation>Звёздная пыль</translation>
    </message>
    <message>
        <source>btnDustTool_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Звёздная пыль&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Рисует искры поверх изображения. Сначала настройте кисть и искры на панели &lt;b&gt;Инструмент&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>btnEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ластик&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Стирает искры, нарисованные инструментом &lt;b&gt;Звёздная пыль&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Mask Brush</source>
        <translation>Кисть маски</translation>
    </message>
    <message>
        <source>btnMaskBrush_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Кисть маски&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Рисует область исключения: эффект не действует на закрытые ею части изображения.</translation>
    </message>
    <message>
        <source>Mask Eraser</source>
        <translation>Ластик маски</translation>
    </message>
    <message>
        <source>btnMaskEraser_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ластик маски&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Стирает область исключения, нарисованную инструментом &lt;b&gt;Кисть маски&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>HalvaneUIClass</name>
    <message>
        <source>Elements</source>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>Tool Options</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Ring Type</comment>
        <translation>Целиком</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <comment>Ring Type</comment>
        <translation>Чёткий контур</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <comment>Ring Type</comment>
        <translation>Мягкий контур</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Переместить в</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Перекрытие</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Замена светлым</translation>
    </message>
    <message>
        <source>Pass Through</source>
        <translation>Сквозной</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>Сбросить всё</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Сбросить положение</translation>
    </message>
    <message>
        <source>Reset Aspect</source>
        <translation>Сбросить пропорции</translation>
    </message>
    <message>
        <source>Reset Angle</source>
        <translation>Сбросить угол</translation>
    </message>
    <message>
        <source>ring 2</source>
        <comment>Ring Type</comment>
        <translation>Мягкий контур</translation>
    </message>
    <message>
        <source>panelElementList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Элементы&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Любой световой эффект состоит из элементов со своими параметрами. Структуру эффекта можно изменить на панели &lt;b&gt;Элементы&lt;/b&gt;.&lt;br&gt;Выбранный (редактируемый) элемент выделен серым в списке добавленных элементов. Его параметры находятся на панели &lt;b&gt;Свойства&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add element</source>
        <translation>Добавить элемент</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>Копировать элемент</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <source>Delete all elements</source>
        <translation>Удалить все элементы</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>panelElementOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Свойства&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Здесь изменяются свойства выбранного элемента. Некоторые настройки одинаковы для большинства элементов. Кроме того, у каждого элемента есть группа особых параметров.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Положение &amp;&amp; размер</translation>
    </message>
    <message>
        <source>boxElementGeometry_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Положение &amp; размер&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Эта группа содержит параметры для настройки положения и размера светового элемента.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Blend &amp;&amp; Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>boxElementColors_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;С помощью этой группы параметров можно изменить цвет и прозрачность выбранного элемента, а также способ его наложения на нижележащие элементы.&lt;br&gt;&lt;i&gt;Примечание:&lt;/i&gt; у элементов &lt;strong&gt;Ореол&lt;/strong&gt;, &lt;strong&gt;Световые пятна&lt;/strong&gt; и &lt;strong&gt;Овальные световые пятна&lt;/strong&gt; можно изменить только &lt;strong&gt;Режим наложения &lt;/strong&gt;и &lt;strong&gt;Непрозрачность&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Режим наложения</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Свечение</translation>
    </message>
    <message>
        <source>Aureole</source>
        <translation>Ореол</translation>
    </message>
    <message>
        <source>Element Parameters</source>
        <translation>Особые параметры</translation>
    </message>
    <message>
        <source>boxElementParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Особые параметры&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Группа содержит особые настройки выбранного элемента.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>panelMasterOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Параметры эффекта &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;На этой панели настраивается весь эффект вместе со всеми его элементами.</translation>
    </message>
    <message>
        <source>panelPresetList_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Эффекты &lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;На панели собраны готовые световые эффекты (заготовки), которые можно применить как есть или изменить. Сначала можно поупражняться на готовых эффектах, а затем создавать собственные.&lt;br&gt;Каждый световой эффект состоит из простых элементов. Сочетайте несколько элементов и настраивайте их положение и параметры.</translation>
    </message>
    <message>
        <source>Not to load effect position</source>
        <translation>Закрепить положение</translation>
    </message>
    <message>
        <source>NoLoadEffPosition_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Закрепить положение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Включите этот флажок, чтобы применять все эффекты в одном и том же положении и с одним и тем же размером, заданными инструментом &lt;b&gt;Преобразование&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>To collapse all groups</source>
        <translation>Свернуть группы</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Применить эффект</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Сохранить эффект</translation>
    </message>
    <message>
        <source>Import a presets</source>
        <translation>Импортировать эффект</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>panelToolOption_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Инструмент&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;На панели показаны параметры инструментов. Они также доступны во всплывающем окне, которое открывается щелчком правой кнопкой мыши по изображению.</translation>
    </message>
    <message>
        <source>Brush Parameters</source>
        <translation>Параметры кисти</translation>
    </message>
    <message>
        <source>boxToolBrushParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Параметры кисти&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Группа показывает параметры выбранного инструмента. Эти общие параметры доступны для всех инструментов.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер кисти</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Жёсткость</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Layer Parameters</source>
        <translation>Параметры слоя</translation>
    </message>
    <message>
        <source>boxToolStarLayer_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Параметры слоя&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Эти параметры меняют слой, на котором рисует &lt;b&gt;Кисть искр&lt;/b&gt;. Непрозрачность и режим наложения слоя можно менять в любой момент. Остальные параметры нужно настроить до начала рисования.</translation>
    </message>
    <message>
        <source>Star Parameters</source>
        <translation>Параметры элемента</translation>
    </message>
    <message>
        <source>boxToolStarParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Параметры элемента&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Группа содержит настройки элементов, добавляемых &lt;b&gt;Кистью искр&lt;/b&gt;. Задайте эти настройки, а затем рисуйте кистью по изображению.</translation>
    </message>
    <message>
        <source>Dust Type</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>DustTab</comment>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Glow Power</source>
        <translation>Мягкость</translation>
    </message>
    <message>
        <source>Color Dispersion</source>
        <translation>Случайный цвет</translation>
    </message>
    <message>
        <source>Size dispersion</source>
        <translation>Случайный размер</translation>
    </message>
    <message>
        <source>Rotate dispersion</source>
        <translation>Случайный поворот</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>DustTab</comment>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Ring Type</source>
        <translation>Тип заливки</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Center Light</source>
        <translation>Свечение</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Узор</translation>
    </message>
    <message>
        <source>Blade Curvature</source>
        <translation>Деформация</translation>
    </message>
    <message>
        <source>Protective Mask</source>
        <translation>Область исключения</translation>
    </message>
    <message>
        <source>boxToolMaskParams_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Параметры области исключения&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Эти параметры определяют, как выглядят защищённые области.&lt;br&gt;Показать или скрыть эти области можно специальной кнопкой на верхней панели.</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Заливка цветом</translation>
    </message>
    <message>
        <source>&quot;Chess field&quot;</source>
        <translation>Шахматная доска</translation>
    </message>
</context>
<context>
    <name>HintToolTips</name>
    <message>
        <source>PluginStart</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Halvane&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Добавьте к изображению световые эффекты: выберите эффект на панели &lt;b&gt;Эффекты&lt;/b&gt;, затем перетащите световую линию инструментом &lt;b&gt;Световая линия&lt;/b&gt;, чтобы расположить его. Наведите указатель на любой элемент управления, чтобы прочитать здесь подсказку к нему.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Подсказки</translation>
    </message>
</context>
<context>
    <name>HotkeysUI</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Apply Image</source>
        <translation>Применить к изображению</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
</context>
<context>
    <name>LightElementParams</name>
    <message>
        <source>Checked</source>
        <translation>Включён</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>ScaleX</source>
        <translation>Масштаб X</translation>
    </message>
    <message>
        <source>ScaleY</source>
        <translation>Масштаб Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>BlendMode</source>
        <translation>Режим наложения</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>HeatColor</source>
        <translation>Цвет свечения</translation>
    </message>
    <message>
        <source>GlowColor</source>
        <translation>Цвет ореола</translation>
    </message>
    <message>
        <source>Aureole Power</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Aureole Width</source>
        <translation>Ширина ореола</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Случайное зерно</translation>
    </message>
    <message>
        <source>Ring Wide</source>
        <translation>Ширина кольца</translation>
    </message>
    <message>
        <source>Side Count</source>
        <translation>Стороны</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Половина</translation>
    </message>
    <message>
        <source>Stripe Count</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>Length Deviation</source>
        <translation>Случайная длина</translation>
    </message>
    <message>
        <source>Angle Randomize</source>
        <translation>Случайный угол</translation>
    </message>
    <message>
        <source>Max Distance</source>
        <translation>Размер элемента</translation>
    </message>
    <message>
        <source>Particle Count</source>
        <translation>Частицы</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Длина частиц</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Случайная длина</translation>
    </message>
    <message>
        <source>Ray Count</source>
        <translation>Лучи</translation>
    </message>
    <message>
        <source>Ray Width</source>
        <translation>Ширина лучей</translation>
    </message>
    <message>
        <source>Inner Count</source>
        <translation>Внутренние лучи</translation>
    </message>
    <message>
        <source>Spike Count</source>
        <translation>Лучи</translation>
    </message>
    <message>
        <source>Spike Length</source>
        <translation>Длина лучей</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Ширина лучей</translation>
    </message>
    <message>
        <source>Spike Width</source>
        <translation>Ширина лучей</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Halo Expand</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Chrome Width</source>
        <translation>Ширина кольца</translation>
    </message>
    <message>
        <source>Chrome Shift</source>
        <translation>Сдвиг спектра</translation>
    </message>
    <message>
        <source>Spot Count</source>
        <translation>Пятна</translation>
    </message>
    <message>
        <source>Spot Size</source>
        <translation>Размер пятен</translation>
    </message>
    <message>
        <source>Round Part</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Spot Edge</source>
        <translation>Резкость краёв</translation>
    </message>
    <message>
        <source>Spot Chrome</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>RelContrast</source>
        <translation>Затухание</translation>
    </message>
    <message>
        <source>Ellipse Count</source>
        <translation>Пятна</translation>
    </message>
    <message>
        <source>Ellipse Edge</source>
        <translation>Затухание</translation>
    </message>
    <message>
        <source>Ellipse Chrome</source>
        <translation>Спектр</translation>
    </message>
</context>
<context>
    <name>LightElements</name>
    <message>
        <source>Blob</source>
        <translation>Сфера</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Кольцо</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation>Световая полоса</translation>
    </message>
    <message>
        <source>PolyStripe</source>
        <translation>Световые пучки</translation>
    </message>
    <message>
        <source>Particles</source>
        <translation>Частицы</translation>
    </message>
    <message>
        <source>SpikeBall</source>
        <translation>SpikeBall</translation>
    </message>
    <message>
        <source>PolySpikeBall</source>
        <translation>Звёздная вспышка</translation>
    </message>
    <message>
        <source>PhotonSpikeBall</source>
        <translation>Световой взрыв</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Лучи</translation>
    </message>
    <message>
        <source>LensHalo</source>
        <translation>Ореол</translation>
    </message>
    <message>
        <source>LensSpot</source>
        <translation>Световые пятна</translation>
    </message>
    <message>
        <source>LensBlick</source>
        <translation>LensBlick</translation>
    </message>
    <message>
        <source>LensEllipse</source>
        <translation>Овальные световые пятна</translation>
    </message>
    <message>
        <source>Small icon</source>
        <translation>Мелкие значки</translation>
    </message>
    <message>
        <source>Large icon</source>
        <translation>Крупные значки</translation>
    </message>
    <message>
        <source>No Element Selected</source>
        <translation>Элемент не выбран</translation>
    </message>
    <message>
        <source>Preset is empty, there is nothing to save.</source>
        <translation>Заготовка пуста, сохранять нечего.</translation>
    </message>
</context>
<context>
    <name>NewPresetUIClass</name>
    <message>
        <source>Save Effect</source>
        <translation>Сохранение эффекта</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Путь к файлу</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Уведомления&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Открывает панель уведомлений с последними новостями о программе.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Масштаб интерфейса</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Тема интерфейса</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Начальный масштаб:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Закрепить панель управления</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>Навигатор</translation>
    </message>
</context>
<context>
    <name>Orbel::GUI::NewsWidgetsContainer</name>
    <message>
        <source>No news</source>
        <translation>Новостей нет</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Ошибка загрузки данных изображения из основной программы</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Ошибка передачи данных изображения в основную программу</translation>
    </message>
    <message>
        <source>The image is too large for the memory of this computer: %1 x %2 pixels need about %3 MB, %4 MB are available.</source>
        <translation>Изображение слишком велико для памяти этого компьютера: для %1 x %2 пикселей нужно около %3 МБ, доступно %4 МБ.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Can&apos;t rename the file</source>
        <translation>Не удалось переименовать файл</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>To replace file&apos;s content by current state ?</source>
        <translation>Перезаписать файл?</translation>
    </message>
    <message>
        <source>Such workspace already is
Replace contents?</source>
        <translation>Рабочая среда с таким именем уже существует.
Заменить её содержимое?</translation>
    </message>
    <message>
        <source>Show/Hide Effects Panel</source>
        <translation>Показать/скрыть панель эффектов</translation>
    </message>
    <message>
        <source>Effect Parameters</source>
        <translation>Параметры эффекта</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Новое изображение</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Новое изображение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Создаёт новое изображение, чтобы опробовать световые эффекты, когда редактор не передал изображение.</translation>
    </message>
    <message>
        <source>Show/Hide background</source>
        <translation>Показать/скрыть фон</translation>
    </message>
    <message>
        <source>btnShowBackground_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Показать/скрыть фон&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Показывает или скрывает изображение под эффектом, чтобы можно было оценить световой эффект отдельно.</translation>
    </message>
    <message>
        <source>Show/Hide protective mask</source>
        <translation>Показать/скрыть защитную маску</translation>
    </message>
    <message>
        <source>btnShowProtective_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Показать/скрыть область исключения&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Показывает или скрывает защищённые области, нарисованные &lt;b&gt;Кистью маски&lt;/b&gt;: эффект на них не действует.</translation>
    </message>
    <message>
        <source>Show/Hide effect</source>
        <translation>Показать/скрыть эффект</translation>
    </message>
    <message>
        <source>btnShowEffect_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Показать/скрыть эффект&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Показывает или скрывает световой эффект, чтобы сравнить изображение с ним и без него.</translation>
    </message>
    <message>
        <source>btnExpress_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Экспресс&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Компактное окно: выберите готовый эффект, расположите его инструментом &lt;b&gt;Световая линия&lt;/b&gt; и примените.</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Экспресс</translation>
    </message>
    <message>
        <source>btnAdvanced_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Расширенный&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Все панели программы: редактируйте эффект по элементам, рисуйте искры и области исключения.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Расширенный</translation>
    </message>
    <message>
        <source>Load/Save Workspace</source>
        <translation>Загрузить/сохранить рабочую среду</translation>
    </message>
    <message>
        <source>btnWorkspace_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Рабочая среда&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Сохраняет расположение панелей как рабочую среду или восстанавливает сохранённую.</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Последняя сохранённая</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translation>Новая рабочая среда</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Удалить рабочую среду</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Hand Tool</source>
        <translation>Рука</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Масштаб</translation>
    </message>
</context>
</TS>
