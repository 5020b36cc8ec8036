<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translatorcomment>en:0977f5f708</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Задайте цвет ползунками или введите значения его составляющих.</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translatorcomment>en:8fdb9dcced</translatorcomment>
        <translation>Выбор цвета</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translatorcomment>en:9239ee2cda</translatorcomment>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translatorcomment>en:40c25f3ed1</translatorcomment>
        <translation>Режим наложения</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Channels</source>
        <translatorcomment>en:18e03e2a37</translatorcomment>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translatorcomment>en:5060e75d96</translatorcomment>
        <translation>Наложение, если</translation>
    </message>
    <message>
        <source>This Layer</source>
        <translatorcomment>en:019272ed77</translatorcomment>
        <translation>Этот слой</translation>
    </message>
    <message>
        <source>Underlying Layer</source>
        <translatorcomment>en:d0e5e28fed</translatorcomment>
        <translation>Нижележащий слой</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translatorcomment>en:6207abf94d</translatorcomment>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translatorcomment>en:66b96667cf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Пропустить&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Этот режим можно выбрать для группы слоёв. Если в списке режимов наложения выбран режим &lt;b&gt;Пропустить&lt;/b&gt;, слои группы взаимодействуют друг с другом и с нижележащими слоями как обычно, будто они не сгруппированы.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>en:45e118d056</translatorcomment>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translatorcomment>en:fca22929eb</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Обычный&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Активный и нижний слои не взаимодействуют: все пиксели верхнего слоя отображаются как есть. В этом режиме смешения можно добиться только настройкой непрозрачности.  </translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translatorcomment>en:d37abf6a6f</translatorcomment>
        <translation>Растворение</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translatorcomment>en:82a16ac45b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Растворение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Действует при непрозрачности меньше 100 %. При уменьшении непрозрачности пиксели верхнего слоя случайным образом скрываются, а на их месте видны пиксели нижнего слоя. </translation>
    </message>
    <message>
        <source>Darken</source>
        <translatorcomment>en:d7b6ff0543</translatorcomment>
        <translation>Замена тёмным</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translatorcomment>en:0fb67cfdcf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Замена тёмным&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;В этом режиме верхний слой выглядит темнее нижнего. Тёмные пиксели верхнего слоя остаются без изменений, а белый цвет становится прозрачным.  </translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>en:b20a305f06</translatorcomment>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translatorcomment>en:df6f13ccf7</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Умножение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Верхний слой затемняет нижний. Цвета сочетаются так, что становятся плотнее, и изображение темнеет. Белый цвет становится прозрачным.</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translatorcomment>en:ac88da1480</translatorcomment>
        <translation>Затемнение основы</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translatorcomment>en:46ec32589b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Затемнение основы&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;В этом режиме контраст повышается за счёт смешения более тёмных пикселей нижнего слоя с цветом верхнего. Белые пиксели слоя становятся прозрачными. Тени в этом режиме насыщеннее, чем в режиме «Умножение».</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translatorcomment>en:603a5d8a0e</translatorcomment>
        <translation>Линейный затемнитель</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translatorcomment>en:569cfe17b0</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Линейный затемнитель&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Действует как &lt;b&gt;Затемнение основы&lt;/b&gt;, но мягче.</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translatorcomment>en:30ba187bdb</translatorcomment>
        <translation>Темнее</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translatorcomment>en:d4f6cb479e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Темнее&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Сравнивает пиксели верхнего и нижнего слоёв и показывает более тёмные из них.</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translatorcomment>en:3b06e60c9a</translatorcomment>
        <translation>Замена светлым</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translatorcomment>en:32482a388b</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Замена светлым&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;В этом режиме более светлые области верхнего слоя заменяют более тёмные области нижнего. Светлые пиксели верхнего слоя остаются без изменений, а чёрные становятся прозрачными.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translatorcomment>en:5cc847f94f</translatorcomment>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translatorcomment>en:e98aaf2a1a</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Экран&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Верхний слой осветляет нижний в зависимости от своей яркости. Чёрный цвет верхнего слоя становится прозрачным.</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translatorcomment>en:242f71b35d</translatorcomment>
        <translation>Осветление основы</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translatorcomment>en:d59134c481</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Осветление основы&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;В этом режиме изображение нижнего слоя осветляется за счёт уменьшения контраста в зависимости от цвета верхнего слоя. Чёрный цвет верхнего слоя становится прозрачным. На светлых участках эффект ещё сильнее, чем в режиме «Экран».</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translatorcomment>en:6216a854cf</translatorcomment>
        <translation>Линейный осветлитель</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translatorcomment>en:3db8870835</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Линейный осветлитель&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Действует как «Осветление основы», но слабее. </translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translatorcomment>en:bba57b6fef</translatorcomment>
        <translation>Светлее</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translatorcomment>en:0af7f0d467</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Светлее&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Сравнивает пиксели верхнего и нижнего слоёв и показывает более светлые из них.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>en:249450cb72</translatorcomment>
        <translation>Перекрытие</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translatorcomment>en:d38acae472</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Перекрытие&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Этот режим сочетает действие режимов «Умножение» и «Экран», смешивая верхний слой с нижним. Результат зависит от яркости пикселей смешиваемых слоёв: если пиксели нижнего слоя темнее пикселей верхнего, изображение темнеет («Умножение»); если светлее — изображение светлеет («Экран»).  </translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translatorcomment>en:f54e632afa</translatorcomment>
        <translation>Мягкий свет</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translatorcomment>en:59f107de7e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Мягкий свет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Изображение осветляется в зависимости от яркости верхнего слоя. Если пиксели верхнего слоя светлее нейтрального серого (50 %), изображение осветляется; если темнее нейтрального серого, нижний слой затемняется. Если верхний слой нейтрально-серый (ровно 50 %), эффекта нет.</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translatorcomment>en:79611242c2</translatorcomment>
        <translation>Жёсткий свет</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translatorcomment>en:c741c415ac</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Жёсткий свет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Как и в предыдущем режиме, изображение затемняется («Умножение»), если пиксели верхнего слоя темнее нейтрального серого, и осветляется («Экран»), если они светлее. Контраст цветов выше, чем в режиме «Мягкий свет». Если верхний слой нейтрально-серый (ровно 50 %), эффекта нет.</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translatorcomment>en:b50bc7b1cd</translatorcomment>
        <translation>Линейный свет</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translatorcomment>en:0924c1285f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Линейный свет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Если цвет пикселя верхнего слоя светлее серого 50 %, изображение осветляется за счёт повышения яркости. Если цвет пикселя верхнего слоя темнее серого 50 %, изображение затемняется за счёт снижения яркости. Если верхний слой серый 50 %, эффекта нет.</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translatorcomment>en:4ad127c929</translatorcomment>
        <translation>Яркий свет</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translatorcomment>en:e13ec870cd</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Яркий свет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Если цвет пикселя верхнего слоя темнее серого 50 %, изображение затемняется за счёт повышения контраста. Если цвет пикселя верхнего слоя светлее серого 50 %, изображение осветляется за счёт снижения контраста. Если верхний слой серый 50 %, эффекта нет.</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translatorcomment>en:f10cafeb5f</translatorcomment>
        <translation>Точечный свет</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translatorcomment>en:cc4e2ac3b2</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Точечный свет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Если цвет пикселя верхнего слоя светлее серого 50 %, более тёмные пиксели нижнего слоя заменяются, а более светлые остаются без изменений. Если цвет пикселя верхнего слоя темнее серого 50 %, заменяются более светлые пиксели нижнего слоя, а более тёмные остаются без изменений. Режим подходит для создания особых эффектов.</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translatorcomment>en:8d985003a6</translatorcomment>
        <translation>Жёсткое смешение</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translatorcomment>en:7591114faf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Жёсткое смешение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Цвет итогового пикселя получается сложением значений цвета пикселей. Если сумма по какому-либо каналу равна 255 или больше, ему присваивается значение 255, иначе — 0. Поэтому у всех смешанных пикселей значения красного, зелёного и синего каналов равны 0 или 255. В результате цвета пикселей заменяются чистыми красным, зелёным, синим, голубым, пурпурным, жёлтым, белым или чёрным, что создаёт эффект постеризации.</translation>
    </message>
    <message>
        <source>Difference</source>
        <translatorcomment>en:b16f1f6654</translatorcomment>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translatorcomment>en:636c63979f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Разница&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Этот режим показывает тональную разницу между содержимым двух слоёв. Цвета инвертируются в зависимости от яркости пикселей верхнего и нижнего слоёв. Если цвет верхнего слоя белый, цвета нижнего слоя инвертируются; если чёрный, ничего не меняется.</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translatorcomment>en:5f3e6fdaf6</translatorcomment>
        <translation>Исключение</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translatorcomment>en:ae11842b5f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Исключение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Как и в предыдущем режиме, инверсия цвета зависит от яркости пикселей верхнего и нижнего слоёв. Пиксели промежуточных цветов становятся серыми, контраст снижается. Смешение с белым инвертирует цвета нижнего слоя, смешение с чёрным ничего не меняет.</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>en:ae5f61e523</translatorcomment>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translatorcomment>en:a1f5b41b3d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Вычитание&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;В этом режиме итоговый цвет пикселя определяется разностью значений цвета пикселей слоёв. Если результат вычитания отрицательный, пиксель становится чёрным. </translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>en:104ed7c21c</translatorcomment>
        <translation>Деление</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translatorcomment>en:1be3bdf3e4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Деление&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Итоговый цвет получается делением значений цвета нижних пикселей на значения цвета верхних. Если наложить на изображение его копию, оно станет полностью белым.  </translation>
    </message>
    <message>
        <source>Hue</source>
        <translatorcomment>en:7e58a6e8d8</translatorcomment>
        <translation>Цветовой тон</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translatorcomment>en:e55e4fd2b9</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Цветовой тон&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;В этом режиме итоговые пиксели получают яркость и насыщенность нижнего слоя и цветовой тон верхнего.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translatorcomment>en:20a32bc870</translatorcomment>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translatorcomment>en:511a8f4a9f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Насыщенность&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;В этом режиме итоговые пиксели получают яркость и цветовой тон нижнего слоя и насыщенность верхнего.</translation>
    </message>
    <message>
        <source>Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Цветность</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translatorcomment>en:3441230506</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Цветность&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;В этом режиме итоговые пиксели получают яркость нижнего слоя, а цветовой тон и насыщенность — верхнего. Режим подходит для тонирования изображений.</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translatorcomment>en:30f4fabb90</translatorcomment>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translatorcomment>en:6d0f22e7cd</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Яркость&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;В этом режиме итоговые пиксели получают цветовой тон и насыщенность нижнего слоя и яркость верхнего.</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translatorcomment>en:6305b1ef11</translatorcomment>
        <translation>Загрузить изображение из файла</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translatorcomment>en:701a05968d</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Открыть&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Загружает изображение из файла.</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translatorcomment>en:d95b1c4682</translatorcomment>
        <translation>Сохранить итоговое изображение в файл</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translatorcomment>en:bc78e19d96</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Сохранить&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Сохраняет итоговое изображение в файл.</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translatorcomment>en:ed6d0e0151</translatorcomment>
        <translation>Напечатать итоговое изображение</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translatorcomment>en:bb18fe440e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Печать&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Печатает итоговое изображение.</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>en:c47ae15370</translatorcomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translatorcomment>en:ac8ae6e069</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Справка&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Открывает страницы справки программы.</translation>
    </message>
    <message>
        <source>About the program</source>
        <translatorcomment>en:9ec9d4d4e1</translatorcomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translatorcomment>en:3f7f219da3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;О программе&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Показывает версию и лицензию программы.</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translatorcomment>en:c48eeb2942</translatorcomment>
        <translation>Применить результат к изображению</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translatorcomment>en:71a42d6ad9</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Применить&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Применяет эффект к изображению и закрывает окно.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translatorcomment>en:9dfd349ebe</translatorcomment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translatorcomment>en:d6a97ca361</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Настройки&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Открывает настройки: язык, тему и масштаб интерфейса.</translation>
    </message>
    <message>
        <source>Run</source>
        <translatorcomment>en:b1b392607d</translatorcomment>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translatorcomment>en:70e4aedfd3</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Выполнить&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Обрабатывает изображение с текущими настройками.</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translatorcomment>en:dc8ec97985</translatorcomment>
        <translation>Отменить результат</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translatorcomment>en:b1c6686014</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Отмена&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Закрывает окно, не изменяя изображение.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translatorcomment>en:39fc721248</translatorcomment>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translatorcomment>en:bdd9745e8e</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Отменить&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Отменяет последнее изменение.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translatorcomment>en:471b94d402</translatorcomment>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translatorcomment>en:4f6e800251</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Повторить&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Возвращает отменённое изменение.</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translatorcomment>en:7364c1c011</translatorcomment>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translatorcomment>en:bff60905d4</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Пакетная обработка&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Обрабатывает несколько файлов с одинаковыми настройками.</translation>
    </message>
    <message>
        <source>Share</source>
        <translatorcomment>en:09ca55ca52</translatorcomment>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translatorcomment>en:e19b296888</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Поделиться&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Позволяет поделиться итоговым изображением.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translatorcomment>en:f84e2e2dad</translatorcomment>
        <translation>копия</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translatorcomment>en:d55bd90dd9</translatorcomment>
        <translation>Слой %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translatorcomment>en:a4c1b2b87a</translatorcomment>
        <translation>Группа %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translatorcomment>en:005a71597e</translatorcomment>
        <translation>Рабочая область не задана</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translatorcomment>en:f498393c5f</translatorcomment>
        <translation>Рабочая область занята транзакцией</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translatorcomment>en:9e253470c8</translatorcomment>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ImageWindow</name>
    <message>
        <source>After</source>
        <translatorcomment>en:79ba5e1b3f</translatorcomment>
        <translation>После</translation>
    </message>
    <message>
        <source>Before</source>
        <translatorcomment>en:74f39697ac</translatorcomment>
        <translation>До</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>%1 home page...</source>
        <translatorcomment>en:367a1fc215</translatorcomment>
        <translation>Сайт %1...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translatorcomment>en:cfea419c3b</translatorcomment>
        <translation>Применить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>en:50f1fb3394</translatorcomment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>ORBEL web-site</source>
        <translatorcomment>en:d9045bc0c7</translatorcomment>
        <translation>Сайт ORBEL</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translatorcomment>en:d0ceb3c3f4</translatorcomment>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translatorcomment>en:7de00ded06</translatorcomment>
        <translation>&amp;Справка %1...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translatorcomment>en:41de952037</translatorcomment>
        <translation>О программе %1...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translatorcomment>en:7b109ed6d1</translatorcomment>
        <translation>Выход из %1</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translatorcomment>en:09bc7b2dcc</translatorcomment>
        <translation>пиксели</translation>
    </message>
    <message>
        <source>inches</source>
        <translatorcomment>en:45766b4856</translatorcomment>
        <translation>дюймы</translation>
    </message>
    <message>
        <source>mm</source>
        <translatorcomment>en:b8d09b4d85</translatorcomment>
        <translation>мм</translation>
    </message>
    <message>
        <source>cm</source>
        <translatorcomment>en:e283e1df94</translatorcomment>
        <translation>см</translation>
    </message>
    <message>
        <source>points</source>
        <translatorcomment>en:819f41f058</translatorcomment>
        <translation>пункты</translation>
    </message>
    <message>
        <source>picas</source>
        <translatorcomment>en:fd1a5bf7cf</translatorcomment>
        <translation>пики</translation>
    </message>
    <message>
        <source>percent</source>
        <translatorcomment>en:56b2495454</translatorcomment>
        <translation>проценты</translation>
    </message>
</context>
<context>
    <name>Orbel::DataView::Navigator</name>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translatorcomment>en:cb715b49ef</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Навигатор&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Показывает всё изображение; рамка отмечает часть, видимую в окне. Перетаскивайте рамку, чтобы перемещаться по изображению, или измените масштаб ниже.</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translatorcomment>en:c8e6f949b8</translatorcomment>
        <translation>Навигатор</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translatorcomment>en:0b4193c5fc</translatorcomment>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translatorcomment>en:d54fcbf31e</translatorcomment>
        <translation>Уменьшить масштаб</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translatorcomment>en:9732b29c0b</translatorcomment>
        <translation>Увеличить масштаб</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translatorcomment>en:5fbe15d2e1</translatorcomment>
        <translation>По размеру изображения</translation>
    </message>
    <message>
        <source>%1%</source>
        <translatorcomment>en:afedef4092</translatorcomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>Orbel::GPU::GPUWidget</name>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translatorcomment>en:75cbd4b030</translatorcomment>
        <translation>Видеокарта &lt;%1&gt; не поддерживает нужные возможности:
</translation>
    </message>
    <message>
        <source> Too small texture size: %1x%1
</source>
        <translatorcomment>en:5f77bd2035</translatorcomment>
        <translation> Слишком малый размер текстуры: %1x%1
</translation>
    </message>
    <message>
        <source> Not enough blend stages: %1
</source>
        <translatorcomment>en:9c91bf67b1</translatorcomment>
        <translation> Недостаточно стадий смешения: %1
</translation>
    </message>
    <message>
        <source> Not supported texture format: %1
</source>
        <translatorcomment>en:0617a25039</translatorcomment>
        <translation> Неподдерживаемый формат текстуры: %1
</translation>
    </message>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translatorcomment>en:a6fdf9a5de</translatorcomment>
        <translation>Трёхмерный графический ускоритель не найден.
</translation>
    </message>
</context>
<context>
    <name>OrbelApplication</name>
    <message>
        <source>Your settings could not be saved. The changes made to them will not be kept.</source>
        <translatorcomment>en:9f08795d3b</translatorcomment>
        <translation>Не удалось сохранить настройки. Внесённые в них изменения не сохранятся.</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; was damaged: %2.</source>
        <translatorcomment>en:a4a7902ea6</translatorcomment>
        <translation>Файл настроек «%1» был повреждён: %2.</translation>
    </message>
    <message>
        <source>the lines that could not be read were left out, and the file as it was is kept as &quot;%1&quot;</source>
        <translatorcomment>en:ac65dd3cca</translatorcomment>
        <translation>строки, которые не удалось прочитать, пропущены, а файл в прежнем виде сохранён как «%1»</translation>
    </message>
    <message>
        <source>no copy of it could be kept, so it is left as it was and the changes made in this session will not be kept</source>
        <translatorcomment>en:50750731e6</translatorcomment>
        <translation>сделать его копию не удалось, поэтому он оставлен как есть, а изменения этого сеанса не сохранятся</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; is not a regular file: the settings start from their defaults and the changes made to them will not be kept.</source>
        <translatorcomment>en:4776b76f8c</translatorcomment>
        <translation>Файл настроек «%1» не является обычным файлом: настройки начинаются со значений по умолчанию, а внесённые в них изменения не сохранятся.</translation>
    </message>
</context>
<context>
    <name>PluginErrorMessage</name>
    <message>
        <source>RPC Error</source>
        <translatorcomment>en:cfef06beb7</translatorcomment>
        <translation>Ошибка RPC</translation>
    </message>
    <message>
        <source>Ok</source>
        <translatorcomment>en:b0a98216a3</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translatorcomment>en:941e3ddfb6</translatorcomment>
        <translation>Перетащите этот файл в папку подключаемых модулей («Plugins») Photoshop или Photoshop Elements.</translation>
    </message>
    <message>
        <source>Installation</source>
        <translatorcomment>en:c81b79df3c</translatorcomment>
        <translation>Установка</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Auto</source>
        <translatorcomment>en:c614ba7c45</translatorcomment>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translatorcomment>en:74e0b9c80d</translatorcomment>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translatorcomment>en:616f6ab95d</translatorcomment>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translatorcomment>en:43ef567b1f</translatorcomment>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t apply</source>
        <translatorcomment>en:d6b75f05e0</translatorcomment>
        <translation>&amp;Не применять</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translatorcomment>en:65da39a8b9</translatorcomment>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translatorcomment>en:b12c189794</translatorcomment>
        <translation>Применить изменения?</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translatorcomment>en:8bab02accb</translatorcomment>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translatorcomment>en:5eabd88589</translatorcomment>
        <translation>Применить изменения к %1?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translatorcomment>en:9f6912aa84</translatorcomment>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>en:77dfd2135f</translatorcomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translatorcomment>en:73b47372ce</translatorcomment>
        <translation>Заливка фигуры</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translatorcomment>en:9b7d8736d0</translatorcomment>
        <translation>Обводка</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translatorcomment>en:1d0c8304ba</translatorcomment>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translatorcomment>en:b5a3353edf</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Щёлкните по цветному квадрату, чтобы открыть окно «Выбор цвета».</translation>
    </message>
    <message>
        <source>Dither</source>
        <translatorcomment>en:67c0f24f18</translatorcomment>
        <translation>Дизеринг</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translatorcomment>en:6ad112f324</translatorcomment>
        <translation>Выровнено</translation>
    </message>
    <message>
        <source>Scale</source>
        <translatorcomment>en:a29f025627</translatorcomment>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>en:4345cb1fa2</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translatorcomment>en:cd807e3f6d</translatorcomment>
        <translation>Отступ первой строки</translation>
    </message>
    <message>
        <source>Angle</source>
        <translatorcomment>en:1fd70473fb</translatorcomment>
        <translation>Угол</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translatorcomment>en:3479ab156f</translatorcomment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Угол&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Этот параметр задаёт угол наклона линии, вдоль которой эффект распространяется по изображению. При значениях 0 или 180 размытие горизонтальное, при значении 90 — вертикальное.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translatorcomment>en:f0fa69f38b</translatorcomment>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translatorcomment>en:dcc490125c</translatorcomment>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Width</source>
        <translatorcomment>en:a58ddf50c5</translatorcomment>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translatorcomment>en:808d7dca8a</translatorcomment>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>OrbelStyle</source>
        <translatorcomment>en:a36ef8aba2</translatorcomment>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>MidStyle</source>
        <translatorcomment>en:4f9beff18c</translatorcomment>
        <translation>Серая</translation>
    </message>
    <message>
        <source>DarkStyle</source>
        <translatorcomment>en:ae1ef01432</translatorcomment>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>ModernStyle</source>
        <translatorcomment>en:a36ef8aba2</translatorcomment>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>ModernGray</source>
        <translatorcomment>en:ae1ef01432</translatorcomment>
        <translation>Тёмная</translation>
    </message>
</context>
<context>
    <name>StyleScale</name>
    <message>
        <source>%1%</source>
        <translatorcomment>en:afedef4092</translatorcomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translatorcomment>en:6dcd4ce23d</translatorcomment>
        <translation>У</translation>
    </message>
</context>
</TS>
