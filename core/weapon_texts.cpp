/*
 * Supplies the display wording of the weapons as constant tables; nothing is computed here. A row
 * of kWeaponTexts is found by its position, and the numbers above the rows are comments the
 * compiler ignores, so a row inserted after 3 would turn Morning scythe from 4 into 5 and shift
 * every later weapon too. More rows than kWeaponCount fail to compile, while fewer compile and
 * leave the last ones value-initialised. Inside a row the order is title, description, hint, and a
 * language is likewise a position, English, Russian, then Spanish. kSurvivalPrefixes holds the
 * opening words for hints that are put together elsewhere from a prefix and a map title.
 */
#include "core/weapon_rows.h"

namespace {

// Fills the third slot of a row whose weapon comes from a chest and so has no unlock condition to
// word. Rows with a fixed condition spell out three strings in that slot instead: row 24 gives
// "Kill 1.000 evil spirits" and its two translations. When a weapon's way of being found changes,
// its third slot has to change with it, because nothing in this table checks that the two agree.
// The slot must be filled in language order like the other two.
constexpr Words kNoHint{"", "", ""};    // a weapon found in a map's weapon chest
// Marks a row whose hint depends on a length of time and a map, so its wording is not kept in the
// row. Row 4 uses it, for example. With the 5 minute entry of kSurvivalPrefixes the English hint
// starts "Survive at least 5 minutes in " and the map title follows directly. The prefixes end in
// a space in all three languages for this reason; without it the last word and the title would run
// together. The times available are 5, 10, 13 and 20 minutes, so a survival hint for another time
// needs a new prefix entry and a larger array bound.
constexpr Words kComposed{"", "", ""};  // a survival weapon: prefix and map title, at the row build

}  // namespace

// Kill and death counts carry a dot between thousands in every language; gold does not.
// title, description, unlock hint: {English, Russian, Spanish} each
const WeaponTexts kWeaponTexts[kWeaponCount] = {
    // 0
    {{"Phantom sword", "Фантомный меч", "Espada fantasma"},
     {"Cut through any material.. Even ectoplasm",
      "Рассекает любой материал.. Даже эктоплазму",
      "Corta cualquier material... Incluso el ectoplasma"},
     kNoHint},
    // 1
    {{"Battle ax", "Боевой топор", "Hacha de batalla"},
     {"It is difficult to throw it right on target",
      "Попасть им точно в цель не так-то просто",
      "Es difícil lanzarla justo al blanco"},
     kNoHint},
    // 2
    {{"Ice staff", "Ледяной посох", "Bastón de hielo"},
     {"Slows down targets in its path",
      "Замедляет всех, кто попадётся на пути",
      "Ralentiza a todos los que encuentra a su paso"},
     kNoHint},
    // 3
    {{"Fire staff", "Огненный посох", "Bastón de fuego"},
     {"Sets everything on fire", "Поджигает всё вокруг", "Le prende fuego a todo"},
     kNoHint},
    // 4
    {{"Morning scythe", "Утренний жнец", "Morning scythe"},
     {"Morning harvest time", "Время утренней жатвы", "Morning harvest time"},
     kComposed},
    // 5
    {{"Thunderstorm manuscript", "Манускрипт грозы", "Manuscrito de la tormenta"},
     {"Gives you the ability to tame lightning", "Позволяет приручить молнию", "Te permite domar los rayos"},
     kNoHint},
    // 6
    {{"Cthulhu manuscript", "Манускрипт Ктулху", "Manuscrito de Cthulhu"},
     {"Something from another world", "Нечто из другого мира", "Algo de otro mundo"},
     kNoHint},
    // 7
    {{"Scandinavian hammer", "Скандинавский молот", "Martillo escandinavo"},
     {"Not everyone is able to lift this weapon",
      "Не каждому под силу поднять это оружие",
      "No cualquiera puede levantar esta arma"},
     kNoHint},
    // 8
    {{"The Chakram", "Чакрам", "El chakram"},
     {"Gift from my old friend", "Подарок старого друга", "Regalo de un viejo amigo"},
     kNoHint},
    // 9
    {{"Morgenshtern", "Моргенштерн", "Lucero del alba"},
     {"No one comes closer than the length of the chain",
      "Никто не подойдёт ближе, чем длина цепи",
      "Nadie se acerca más de lo que mide la cadena"},
     kNoHint},
    // 10
    {{"Hunting bow", "Охотничий лук", "Arco de caza"},
     {"The arrow pierces any targets in its path",
      "Стрела пронзает любую цель на своём пути",
      "La flecha atraviesa cualquier blanco en su camino"},
     kNoHint},
    // 11
    {{"Vial of poison", "Склянка с ядом", "Frasco de veneno"},
     {"This poison kills in seconds", "Этот яд убивает за секунды", "Este veneno mata en segundos"},
     kNoHint},
    // 12
    {{"Flame manuscript", "Манускрипт пламени", "Manuscrito de las llamas"},
     {"Fire can be friendly to its owner",
      "Огонь бывает добр к своему хозяину",
      "El fuego puede ser amable con su dueño"},
     kNoHint},
    // 13
    {{"Ice manuscript", "Ледяной манускрипт", "Manuscrito de hielo"},
     {"Cold enough", "Достаточно холодно", "Lo bastante frío"},
     kNoHint},
    // 14
    {{"Asabikeshiinh", "Асабикешиинх", "Asabikeshiinh"},
     {"Sometimes dreams come true", "Иногда мечты сбываются", "A veces los sueños se hacen realidad"},
     kComposed},
    // 15
    {{"Dark particles", "Тёмные частицы", "Partículas oscuras"},
     {"Drains life from enemies", "Высасывают жизнь из врагов", "Drenan la vida de los enemigos"},
     kNoHint},
    // 16
    {{"Vampire fang", "Клык вампира", "Colmillo de vampiro"},
     {"Your blood is mine now", "Теперь твоя кровь принадлежит мне", "Ahora tu sangre es mía"},
     kNoHint},
    // 17
    {{"Zombie hand", "Рука зомби", "Mano de zombi"},
     {"Drag them to hell", "Утащи их в ад", "Arrástralos al infierno"},
     kNoHint},
    // 18
    {{"Meteorite", "Метеорит", "Meteorito"},
     {"Lights up the sunset sky", "Озаряет закатное небо", "Ilumina el cielo del atardecer"},
     kNoHint},
    // 19
    {{"Bones", "Кости", "Huesos"},
     {"Restless remains", "Неупокоенные останки", "Restos sin descanso"},
     kNoHint},
    // 20
    {{"Scandinavian shield", "Скандинавский щит", "Escudo escandinavo"},
     {"It takes a lot of effort to throw it",
      "Чтобы его метнуть, нужно немало сил",
      "Lanzarlo cuesta mucho esfuerzo"},
     kNoHint},
    // 21
    {{"Holy water", "Святая вода", "Agua bendita"},
     {"Wipes evil off the face of the Earth", "Стирает зло с лица Земли", "Borra el mal de la faz de la Tierra"},
     kNoHint},
    // 22
    {{"Ring of fire", "Кольцо огня", "Anillo de fuego"},
     {"Let hell break loose", "Пусть разверзнется ад", "Que se desate el infierno"},
     kNoHint},
    // 23
    {{"Ring of ice", "Кольцо льда", "Anillo de hielo"},
     {"Unleash the cold on your enemies", "Обрушь холод на своих врагов", "Desata el frío sobre tus enemigos"},
     kNoHint},
    // 24
    {{"Hot crystal ball", "Горячий хрустальный шар", "Bola de cristal ardiente"},
     {"Incinerates everything around", "Испепеляет всё вокруг", "Incinera todo a su alrededor"},
     {"Kill 1.000 evil spirits", "Убить 1.000 злых духов", "Mata 1.000 espíritus malignos"}},
    // 25
    {{"Cold crystal ball", "Холодный хрустальный шар", "Bola de cristal helada"},
     {"Grave cold", "Могильный холод", "Frío sepulcral"},
     {"Kill 10.000 evil spirits", "Убить 10.000 злых духов", "Mata 10.000 espíritus malignos"}},
    // 26
    {{"Dark crystal ball", "Тёмный хрустальный шар", "Bola de cristal oscura"},
     {"Matter itself becomes nothing", "Сама материя обращается в ничто", "La materia misma se vuelve nada"},
     {"Kill 100.000 evil spirits", "Убить 100.000 злых духов", "Mata 100.000 espíritus malignos"}},
    // 27
    {{"Thief's dagger", "Воровской кинжал", "Daga de ladrón"},
     {"Stealthily", "Незаметно", "Con sigilo"},
     kNoHint},
    // 28
    {{"Tiki mask", "Маска тики", "Máscara tiki"},
     {"Lost souls moved into these masks",
      "В эти маски вселились заблудшие души",
      "Almas perdidas se mudaron a estas máscaras"},
     kNoHint},
    // 29
    {{"Undead skull", "Череп нежити", "Calavera de no muerto"},
     {"They serve only true necromancers",
      "Служат лишь истинным некромантам",
      "Solo sirven a los verdaderos nigromantes"},
     kNoHint},
    // 30
    {{"Sai", "Сай", "Sai"},
     {"I found them in one of the sewer tunnels",
      "Я нашёл их в одном из канализационных туннелей",
      "Los encontré en uno de los túneles de la alcantarilla"},
     kNoHint},
    // 31
    {{"Triangular prism", "Треугольная призма", "Prisma triangular"},
     {"Bring out true colors", "Раскрой истинные цвета", "Saca a relucir los verdaderos colores"},
     kComposed},
    // 32
    {{"Friendly glowworm", "Дружелюбный светлячок", "Luciérnaga amistosa"},
     {"My friend says they are great helpers",
      "Друг говорит, что они отличные помощники",
      "Mi amigo dice que son grandes ayudantes"},
     kNoHint},
    // 33
    {{"Candy canes", "Леденцовые трости", "Bastones de caramelo"},
     {"Can they hurt??", "Разве они могут поранить??", "¿¿Pueden hacer daño??"},
     kNoHint},
    // 34
    {{"Shadow worm", "Теневой червь", "Gusano de sombra"},
     {"Who casts these shadows??", "Кто отбрасывает эти тени??", "¿¿Quién proyecta estas sombras??"},
     kComposed},
    // 35
    {{"Cross", "Крест", "Cruz"},
     {"Evil spirits are scared", "Злые духи боятся", "Los espíritus malignos tienen miedo"},
     kNoHint},
    // 36
    {{"Hurricane manuscript", "Манускрипт урагана", "Manuscrito del huracán"},
     {"Destructive spirals", "Разрушительные спирали", "Espirales destructivas"},
     kNoHint},
    // 37
    {{"Particles of light", "Частицы света", "Partículas de luz"},
     {"Drain peace, hope and happiness out of the air around",
      "Вытягивают из воздуха покой, надежду и счастье",
      "Drenan la paz, la esperanza y la felicidad del aire"},
     kNoHint},
    // 38
    {{"Thunderstorm staff", "Посох грозы", "Bastón de la tormenta"},
     {"Direct lightning into crowds of enemies",
      "Направь молнии в толпы врагов",
      "Dirige los rayos contra las hordas enemigas"},
     kNoHint},
    // 39
    {{"Black hole", "Чёрная дыра", "Agujero negro"},
     {"Time itself has no power over this force",
      "Даже время не властно над этой силой",
      "Ni el tiempo tiene poder sobre esta fuerza"},
     kComposed},
    // 40
    {{"Tatsu", "Тацу", "Tatsu"},
     {"There is no one wiser than these creatures",
      "Нет никого мудрее этих созданий",
      "No hay nadie más sabio que estas criaturas"},
     kNoHint},
    // 41
    {{"Christmas cookies", "Рождественское печенье", "Galletas navideñas"},
     {"Missing a glass of milk", "Не хватает стакана молока", "Falta un vaso de leche"},
     kNoHint},
    // 42
    {{"Guide to the worlds", "Путеводитель по мирам", "Guía de los mundos"},
     {"Don't panic!!", "Без паники!!", "¡¡Que no cunda el pánico!!"},
     kNoHint},
    // 43
    {{"Sunstrike scroll", "Свиток солнечного удара", "Pergamino del golpe solar"},
     {"Turn everything to ashes", "Обрати всё в пепел", "Reduce todo a cenizas"},
     kComposed},
    // 44
    {{"Shuriken", "Сюрикен", "Shuriken"},
     {"Stealthy and fast", "Бесшумный и быстрый", "Sigiloso y rápido"},
     kNoHint},
    // 45
    {{"Fireworks", "Фейерверк", "Fuegos artificiales"},
     {"Can decorate any holiday", "Украсит любой праздник", "Alegran cualquier fiesta"},
     kComposed},
    // 46
    {{"Snowman head", "Голова снеговика", "Cabeza de muñeco de nieve"},
     {"Does not melt even in the heat of hell",
      "Не тает даже в адском пекле",
      "No se derrite ni en el calor del infierno"},
     kComposed},
    // 47
    {{"Sakura petals", "Лепестки сакуры", "Pétalos de sakura"},
     {"The great end of the great masters of kung fu",
      "Великий конец великих мастеров кунг-фу",
      "El gran final de los grandes maestros del kung-fu"},
     kNoHint},
    // 48
    {{"Scandinavian runes", "Скандинавские руны", "Runas escandinavas"},
     {"Younger Futhark", "Младший футарк", "Futhark joven"},
     kComposed},
    // 49
    {{"Demonic runes", "Демонические руны", "Runas demoníacas"},
     {"Poses a danger to evil spirits", "Опасны для злых духов", "Un peligro para los espíritus malignos"},
     kNoHint},
    // 50
    {{"Trident of Poseidon", "Трезубец Посейдона", "Tridente de Poseidón"},
     {"Unleash the wrath of the seas on your enemies",
      "Обрушь на врагов гнев морей",
      "Desata la ira de los mares sobre tus enemigos"},
     kComposed},
    // 51
    {{"Anchor", "Якорь", "Ancla"},
     {"Keep you steady in life’s stormy waters",
      "Удержит тебя в бурных водах жизни",
      "Te mantiene firme en las aguas turbulentas de la vida"},
     kNoHint},
    // 52
    {{"Witch's broom", "Ведьмина метла", "Escoba de bruja"},
     {"Can i ride this??", "А на ней можно полетать??", "¿¿Puedo montarme en esto??"},
     kNoHint},
    // 53
    {{"Scary pumpkin", "Страшная тыква", "Calabaza aterradora"},
     {"Don't show me that face", "Не показывай мне это лицо", "No me enseñes esa cara"},
     kNoHint},
    // 54
    {{"Black cat", "Чёрный кот", "Gato negro"},
     {"Sat on a mat and ate a fat rat",
      "На коврике сидел и жирную крысу съел",
      "Se sentó en la alfombra y se zampó una rata gorda"},
     kComposed},
    // 55
    {{"Stick", "Палка", "Palo"},
     {"More destructive than it looks", "Разрушительнее, чем кажется", "Más destructivo de lo que parece"},
     kNoHint},
    // 56
    {{"Gravestone", "Надгробие", "Lápida"},
     {"The difference between the numbers on the dusty plate",
      "Разница между числами на пыльной табличке",
      "La diferencia entre los números de la placa polvorienta"},
     {"Die 1 time", "Умереть 1 раз", "Muere 1 vez"}},
    // 57
    {{"Uroboros", "Уроборос", "Uróboros"},
     {"Is it possible to devour yourself??",
      "Можно ли сожрать самого себя??",
      "¿¿Es posible devorarse a uno mismo??"},
     {"Die 1.000 times", "Умереть 1.000 раз", "Muere 1.000 veces"}},
    // 58
    {{"Shadow clone", "Теневой клон", "Clon de sombra"},
     {"Echoes of past lives", "Отголоски прошлых жизней", "Ecos de vidas pasadas"},
     {"Die 100 times", "Умереть 100 раз", "Muere 100 veces"}},
    // 59
    {{"Samsara wheel", "Колесо сансары", "Rueda del samsara"},
     {"Cycle of existence", "Круговорот бытия", "El ciclo de la existencia"},
     {"Die 10 times", "Умереть 10 раз", "Muere 10 veces"}},
    // 60
    {{"Rat", "Крыса", "Rata"},
     {"Rat eaten by fat cat", "Крыса, которую съел жирный кот", "Rata comida por un gato gordo"},
     kComposed},
    // 61
    {{"Aspen stake", "Осиновый кол", "Estaca de álamo"},
     {"Works not only against vampires", "Помогает не только от вампиров", "No solo sirve contra vampiros"},
     kNoHint},
    // 62
    {{"Flower from gravestone", "Цветок с могилы", "Flor de la tumba"},
     {"She gone at such a young age", "Она ушла такой молодой", "Se fue tan joven"},
     kNoHint},
    // 63
    {{"Light ray", "Луч света", "Rayo de luz"},
     {"Burns through everything on the way", "Прожигает всё на своём пути", "Lo quema todo a su paso"},
     kComposed},
    // 64
    {{"Sack of gold", "Мешок золота", "Saco de oro"},
     {"Looks quite heavy", "Выглядит увесистым", "Parece bastante pesado"},
     {"Find The Trader", "Найти Торговца", "Encuentra al comerciante"}},
    // 65
    {{"Geyser ring", "Кольцо гейзера", "Anillo de géiser"},
     {"Help make tea", "Поможет заварить чай", "Ayuda a preparar el té"},
     {"Kill 10 giant", "Убить 10 гигантов", "Mata a 10 gigantes"}},
    // 66
    {{"Volcano ring", "Кольцо вулкана", "Anillo de volcán"},
     {"Hell breaks out of the ground", "Ад вырывается из-под земли", "El infierno brota de la tierra"},
     {"Kill 25 giants", "Убить 25 гигантов", "Mata a 25 gigantes"}},
    // 67
    {{"Dazzling light crystal ball", "Ослепительный хрустальный шар", "Bola de cristal deslumbrante"},
     {"It's better not to look at him for a long time",
      "На него лучше долго не смотреть",
      "Mejor no mirarla durante mucho tiempo"},
     {"Kill 1.000.000 evil spirits", "Убить 1.000.000 злых духов", "Mata 1.000.000 espíritus malignos"}},
    // 68
    {{"Strange red cube", "Странный красный куб", "Extraño cubo rojo"},
     {"Is that a sperm whale and a pot of petunias in the sky??",
      "Это что, кашалот и горшок с петуниями в небе??",
      "¿¿Eso es un cachalote y una maceta de petunias en el cielo??"},
     kNoHint},
    // 69
    {{"Diary #1", "Дневник №1", "Diario #1"},
     {"It describes some kind of flying eyes",
      "Здесь описаны какие-то летающие глаза",
      "Describe una especie de ojos voladores"},
     kNoHint},
    // 70
    {{"Diary #2", "Дневник №2", "Diario #2"},
     {"It describes unicorns", "Здесь описаны единороги", "Describe unicornios"},
     kNoHint},
    // 71
    {{"Diary #3", "Дневник №3", "Diario #3"},
     {"It describes local mushrooms", "Здесь описаны местные грибы", "Describe las setas del lugar"},
     kNoHint},
    // 72
    {{"Demon summon scroll", "Свиток призыва демона", "Pergamino de invocación demoníaca"},
     {"Triangular inter-dimensional demon",
      "Треугольный межпространственный демон",
      "Demonio triangular interdimensional"},
     {"Collect all 3 diaries", "Собери все три дневника", "Colecciona los 3 diarios"}},
    // 73
    {{"Solar sistem", "Солнечная система", "Sistema solar"},
     {"Just a model", "Всего лишь модель", "Solo es una maqueta"},
     kComposed},
    // 74
    {{"Faithful dog", "Верный пёс", "Perro fiel"},
     {"Protects his master to the end", "Защищает хозяина до конца", "Protege a su amo hasta el final"},
     {"Cat and mouse game", "Игра в кошки-мышки", "El juego del gato y el ratón"}},
    // 75
    {{"Holy incineration", "Священное сожжение", "Incineración sagrada"},
     {"Illuminates everything to the horizon",
      "Озаряет всё до самого горизонта",
      "Ilumina todo hasta el horizonte"},
     {"Collect 100 bonus skulls", "Собрать 100 бонусных черепов", "Reúne 100 calaveras de bonificación"}},
    // 76
    {{"Midas coin", "Монета Мидаса", "Moneda de Midas"},
     {"More and more gold!!", "Всё больше и больше золота!!", "¡¡Más y más oro!!"},
     {"Collect 100 gold in battles", "Собрать 100 золота в битвах", "Reúne 100 de oro en batallas"}},
    // 77
    {{"Bottomless chest", "Бездонный сундук", "Cofre sin fondo"},
     {"You can easily lose anything in it", "В нём легко потерять что угодно", "En él se pierde cualquier cosa"},
     {"Collect 10 chests", "Собрать 10 сундуков", "Reúne 10 cofres"}},
    // 78
    {{"Bristle shell", "Щетинистый панцирь", "Caparazón erizado"},
     {"Never seen animals with these things before..",
      "Никогда не видел зверей с такими штуками..",
      "Nunca había visto animales con estas cosas..."},
     kComposed},
    // 79
    {{"Card deck", "Колода карт", "Baraja de cartas"},
     {"Why do they have skulls on them??", "Почему на них черепа??", "¿¿Por qué llevan calaveras??"},
     {"Find The Astrologist", "Найти Астролога", "Encuentra al astrólogo"}},
    // 80
    {{"Lock of thouthends keys", "Связка тысячи ключей", "Manojo de mil llaves"},
     {"These keys looks sharp", "Эти ключи выглядят острыми", "Estas llaves parecen afiladas"},
     {"Collect 100 chests", "Собрать 100 сундуков", "Reúne 100 cofres"}},
    // 81
    {{"Heart of The Danko", "Сердце Данко", "Corazón de Danko"},
     {"May it light your path", "Пусть оно осветит твой путь", "Que ilumine tu camino"},
     {"Collect 100 bonus hearts", "Собрать 100 бонусных сердец", "Reúne 100 corazones de bonificación"}},
    // 82
    {{"Rain of gold", "Золотой дождь", "Lluvia de oro"},
     {"More!! More!!", "Ещё!! Ещё!!", "¡¡Más!! ¡¡Más!!"},
     {"Collect 1000 gold in battles", "Собрать 1000 золота в битвах", "Reúne 1000 de oro en batallas"}},
    // 83
    {{"Stack of books", "Стопка книг", "Pila de libros"},
     {"Knowledge", "Знания", "Conocimiento"},
     {"Reach 50 lvl in battle", "Достичь 50 уровня в битве", "Alcanza el nivel 50 en batalla"}},
    // 84
    {{"Starfall", "Звездопад", "Lluvia de estrellas"},
     {"Make a wish", "Загадай желание", "Pide un deseo"},
     {"Kill 50 giants", "Убить 50 гигантов", "Mata a 50 gigantes"}},
    // 85
    {{"Rainbow glaive", "Радужная глефа", "Guja arcoíris"},
     {"Enchanted by leprechauns", "Зачарована лепреконами", "Encantada por leprechauns"},
     {"Reach 100 lvl in battle", "Достичь 100 уровня в битве", "Alcanza el nivel 100 en batalla"}},
    // 86
    {{"Musical instrument", "Музыкальный инструмент", "Instrumento musical"},
     {"Not sure how it works", "Не знаю, как это работает", "No sé muy bien cómo funciona"},
     {"Find The Musician", "Найти Музыканта", "Encuentra al músico"}},
    // 87
    {{"The Torch", "Факел", "La antorcha"},
     {"It belongs to the god of torches", "Принадлежит богу факелов", "Pertenece al dios de las antorchas"},
     kComposed},
    // 88
    {{"Water bolt", "Водяная стрела", "Proyectil de agua"},
     {"I feel like I've already read this book..",
      "Кажется, я уже читал эту книгу..",
      "Creo que ya he leído este libro..."},
     kNoHint},
    // 89
    {{"Space wyvern", "Космическая виверна", "Guiverno espacial"},
     {"Can you remember your name??", "Ты помнишь своё имя??", "¿¿Recuerdas tu nombre??"},
     kNoHint},
    // 90
    {{"Star Dragon", "Звёздный дракон", "Dragón estelar"},
     {"This dragon was born from the explosion of a star",
      "Этот дракон родился из взрыва звезды",
      "Este dragón nació de la explosión de una estrella"},
     kNoHint},
    // 91
    {{"Sakura", "Сакура", "Sakura"},
     {"Very strange creature", "Очень странное создание", "Una criatura muy extraña"},
     kComposed},
    // 92
    {{"Krampus horn", "Рог Крампуса", "Cuerno de Krampus"},
     {"Something comes out of this horn", "Из этого рога что-то лезет", "Algo sale de este cuerno"},
     kNoHint},
    // 93
    {{"Artist's brush", "Кисть художника", "Pincel del artista"},
     {"This brush exudes surrealism", "От этой кисти веет сюрреализмом", "Este pincel rezuma surrealismo"},
     {"Collect 100 runes", "Собрать 100 рун", "Reúne 100 runas"}},
    // 94
    {{"Old seine", "Старый невод", "Vieja red de pesca"},
     {"There is still a fish floundering here", "В нём ещё бьётся рыбка", "Aquí todavía coletea un pez"},
     kComposed},
    // 95
    {{"Sun glaive", "Солнечная глефа", "Guja solar"},
     {"Rolling scorch", "Катящийся зной", "Ardor rodante"},
     kNoHint},
    // 96
    {{"Observer", "Наблюдатель", "Observador"},
     {"What are you looking at??", "На что уставился??", "¿¿Qué estás mirando??"},
     {"Defeat the Observer", "Победить Наблюдателя", "Derrota al Observador"}},
    // 97
    {{"The Happiness", "Счастье", "La felicidad"},
     {"Everything is waking up", "Всё пробуждается", "Todo está despertando"},
     {"Find The Happiness", "Найти Счастье", "Encuentra la felicidad"}},
    // 98
    {{"The Beer", "Пиво", "La cerveza"},
     {"Heh..", "Хех..", "Je..."},
     {"Find The Programmer", "Найти Программиста", "Encuentra al programador"}},
    // 99
    {{"Brain in jar", "Мозг в банке", "Cerebro en un frasco"},
     {"Specimen not from this planet", "Образец не с этой планеты", "Espécimen de otro planeta"},
     kNoHint},
    // 100
    {{"Camera", "Фотоаппарат", "Cámara"},
     {"Say cheese", "Сейчас вылетит птичка", "Di patata"},
     {"Find The Photographer", "Найти Фотографа", "Encuentra al fotógrafo"}},
    // 101
    {{"Apofiz", "Апофиз", "Apofis"},
     {"Pure darkness", "Чистая тьма", "Oscuridad pura"},
     kComposed},
    // 102
    {{"Electric Creature", "Электрическое существо", "Criatura eléctrica"},
     {"Almost nothing is known about this creature",
      "Об этом существе почти ничего не известно",
      "Casi nada se sabe de esta criatura"},
     {"Extremely rare anywhere", "Крайне редкая находка на любой карте", "Extremadamente raro en cualquier lugar"}},
    // 103
    {{"Bad luck", "Невезение", "Mala suerte"},
     {"Sometimes it feels like a curse", "Иногда это похоже на проклятие", "A veces parece una maldición"},
     {"Is it friday the 13th??", "Сегодня пятница 13-е?", "¿¿es viernes 13??"}},
    // 104
    {{"Sand Clock", "Песочные часы", "Reloj de arena"},
     {"Time..", "Время..", "El tiempo..."},
     {"Survive at least 30 minutes", "Выжить 30 мин.", "Sobrevive al menos 30 minutos"}},
    // 105
    {{"Clock", "Часы", "Reloj"},
     {"Time..", "Время..", "El tiempo..."},
     {"Survive at least 60 minutes", "Выжить 60 мин.", "Sobrevive al menos 60 minutos"}},
    // 106
    {{"Ankh", "Анх", "Anj"},
     {"Eternity imprisoned in an amulet",
      "Вечность, заключённая в амулет",
      "La eternidad encerrada en un amuleto"},
     {"Reincarnate at least 10 times", "Переродиться хотя бы 10 раз", "Reencarna al menos 10 veces"}},
    // 107
    {{"Chaos", "Хаос", "Caos"},
     {"Is order", "Есть порядок", "Es orden"},
     {"Extremely rare anywhere", "Крайне редкая находка на любой карте", "Extremadamente raro en cualquier lugar"}},
    // 108
    {{"Reapers taunt", "Насмешка жнеца", "Burla de la Parca"},
     {"The last thing they see", "Последнее, что они видят", "Lo último que ven"},
     {"Reincarnate at least 100 times", "Переродиться хотя бы 100 раз", "Reencarna al menos 100 veces"}},
    // 109
    {{"Voodoo Doll", "Кукла вуду", "Muñeca vudú"},
     {"Feel the dark magic inside", "Почувствуй тёмную магию внутри", "Siente la magia oscura en su interior"},
     {"Find The Guide", "Найти Проводника", "Encuentra al guía"}},
    // 110
    {{"Earthquake ring", "Кольцо землетрясения", "Anillo de terremoto"},
     {"My legs are shaking", "У меня дрожат коленки", "Me tiemblan las piernas"},
     kComposed},
    // 111
    {{"Bait bucket", "Ведро с наживкой", "Cubo de cebo"},
     {"Fishing time", "Время рыбалки", "Hora de pescar"},
     {"Defeat the Worm", "Победить Червя", "Derrota al Gusano"}},
};

// minutes, prefix {English, Russian, Spanish}
const SurvivalPrefix kSurvivalPrefixes[4] = {
    {5, {"Survive at least 5 minutes in ", "Выжить 5 минут в ", "Sobrevive al menos 5 minutos en "}},
    {10, {"Survive at least 10 minutes in ", "Выжить 10 минут в ", "Sobrevive al menos 10 minutos en "}},
    {13, {"Survive at least 13 minutes in ", "Выжить 13 минут в ", "Sobrevive al menos 13 minutos en "}},
    {20, {"Survive at least 20 minutes in ", "Выжить 20 минут в ", "Sobrevive al menos 20 minutos en "}},
};
