#!/usr/bin/env python3
"""Checks the design tables (content/Resources/Table/*.tsv) before they ship.

Verifies the line format the game's table loader expects, the data contract the player state
relies on (rows 1, size classes, slot ids, whole Common numbers, upgrade chains, quests) and
every cross reference between tables. Prints one line per problem and exits non-zero on any.

Usage: tools/check_tables.py [table folder]   (default: content/Resources/Table next to tools/)
"""
import os
import re
import struct
import sys

LANGUAGES = ['Kr', 'En', 'Jp', 'Cn', 'Tw', 'Vn', 'Th', 'Ru', 'Id', 'Ni', 'It', 'Pt', 'Tr', 'Hi', 'Ar',
             'De', 'My', 'Es', 'Fr']

# Column kinds, as the row readers read them: int, float, text, bool (int != 0), flag (int > 0),
# ints (one cell split at ","), int64 (64-bit integer kept as text).
SCHEMAS = {
    'FishTable': [('active', 'bool'), ('resId', 'int'), ('spriteName', 'text'), ('fishType', 'int'),
                  ('nameId', 'int'), ('descId', 'int'), ('eSizeType', 'int'), ('power', 'float'),
                  ('price', 'int'), ('collect', 'int'), ('collectTime', 'float')],
    'MapTable': [('fishMapResId', 'int'), ('bgMapResId', 'int'), ('dayResId', 'int'), ('mapNameId', 'int'),
                 ('price', 'int'), ('openConditionFishId', 'int'), ('bgmResId', 'int'),
                 ('dayEvaluate', 'float'), ('iconName', 'text'), ('active', 'flag')],
    'OptionItemTable': [('nameId', 'int'), ('descId', 'int'), ('resId', 'int'), ('spriteName', 'text'),
                        ('price', 'int'), ('maxCount', 'int'), ('eAbilityType', 'int'),
                        ('abilityValue', 'float')],
    'BoatTable': [('resId', 'int'), ('nameId', 'int'), ('spriteName', 'text'), ('speed', 'float'),
                  ('carry', 'int'), ('move', 'int'), ('price', 'int')],
    'ResourceTable': [('path', 'text'), ('fileName', 'text')],
    'CommonTable': [('value', 'text')],
    'ChestTable': [('chestType', 'int'), ('resId', 'int'), ('notificatorTemplateIndex', 'int'),
                   ('rewardId', 'int'), ('openSpriteName', 'text'), ('closeSpriteName', 'text'),
                   ('nameId', 'int')],
    'CrewTable': [('nameId', 'int'), ('resId', 'int'), ('spriteName', 'text'), ('price', 'int'),
                  ('goldBonusRate', 'float')],
    'QuestTable': [('nameId', 'int'), ('descId', 'int'), ('eQuestSlot', 'int'), ('fishId1', 'int'),
                   ('fishId2', 'int'), ('fishId3', 'int'), ('reward', 'int'), ('mapId', 'int')],
    'AdsIdTable': [('com', 'int'), ('device', 'int'), ('unit', 'int'), ('unitIndex', 'int'),
                   ('appId', 'text'), ('unitId', 'text')],
    'AdsSystemTable': [('adsUnit', 'int'), ('adsUnitIndex', 'int'), ('intervalTime', 'int'),
                       ('rewardId', 'int'), ('active', 'int'), ('isAffectNoAds', 'int')],
    'InAppTable': [('googleProductId', 'text'), ('appleProductId', 'text'), ('rewardId', 'int'),
                   ('onlyOnce', 'int')],
    'ShopTable': [('templateIndex', 'int'), ('titleId', 'int'), ('descId', 'int'), ('priceType', 'int'),
                  ('rewardId', 'int'), ('adsSystemId', 'int'), ('inAppId', 'int'), ('active', 'flag')],
    'RewardTable': [('rewardType', 'int'), ('minCount', 'int'), ('maxCount', 'int'), ('optionItemId', 'int'),
                    ('rewardPackageId', 'int'), ('spriteName', 'text')],
    'RodTable': [('level', 'int'), ('power', 'float'), ('upgradePrice', 'int'), ('nextId', 'int')],
    'ReelTable': [('level', 'int'), ('lengthPercent', 'float'), ('upgradePrice', 'int'), ('nextId', 'int')],
    'FishLineTable': [('level', 'int'), ('length', 'float'), ('upgradePrice', 'int'), ('nextId', 'int')],
    'AquariumTable': [('bgMapResId', 'int'), ('defaultSlotIds', 'ints'), ('maxSafeGold', 'int64'),
                      ('feedTime', 'float')],
    'AquariumSlotTable': [('price', 'int'), ('priceType', 'int')],
    'AchievementsTable': [('achievementType', 'int'), ('value', 'int'), ('achievementId', 'text')],
    'DailyReserveTable': [('rewardId', 'int'), ('nextId', 'int')],
    'TutorialTable': [('templateName', 'text'), ('tagName', 'text'), ('openDelayTime', 'float'),
                      ('fadeOpenTime', 'float'), ('fadeCloseTime', 'float'), ('closeDelayTime', 'float'),
                      ('descId', 'int'), ('nextId', 'int'), ('isTimeStop', 'flag')],
    'StringTable': [(lang, 'text') for lang in LANGUAGES],
    'RewardPackageTable': None,  # variable: count, then per entry an item id and, when above 0, a count
}

# Ids the code names.
ESTRING = [2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019, 2020,
           2021, 2022, 2023, 2024, 2025, 2034, 2035, 2036, 2040, 2041, 2042, 2043, 2044, 2045, 2048, 2050,
           2051, 2053, 2055, 2064, 2065, 2066, 2068, 2071, 2078, 2079, 2094, 2096, 2099, 2101, 2102, 2103,
           2104, 2105, 2107, 2108, 2110, 2111, 2113, 2115, 2121, 2127, 2128, 2134, 2135, 2136, 2139, 2154,
           2156, 2157, 2159, 2160, 2163, 2172, 2173, 2174, 2175, 2177, 2178, 2179, 2180, 2181, 2182, 2183,
           2518, 2519, 9006]
# Ids the templates use: tab names and descriptions, button labels, HUD tips, cartoon captions.
TEMPLATE_TEXTS = (list(range(2200, 2208)) + list(range(2210, 2218)) + list(range(2240, 2280)) +
                  list(range(2300, 2308)) + list(range(2320, 2325)))
ERESOURCE = [10000, 10001, 10002] + list(range(11000, 11010)) + [20000, 30007]
ETUTORIAL = [1, 2, 5, 200, 300, 302, 400, 500, 600, 700, 800, 900]
EADS_SYSTEM = list(range(1, 11))
# Common rows: id -> (name, smallest value, largest value or None).
ECOMMON = {1: ('MaxChest', 1, 20), 2: ('BaitHp', 1, None), 3: ('HangedReelSpeed', 1, None),
           4: ('ReelReturnSpeed', 1, None), 5: ('VersionCheckCount', 1, None), 6: ('BoatMaxMove', 1, None),
           7: ('BoatMaxCarry', 1, None), 8: ('BoatMaxSpeed', 1, None), 9: ('ReelSpeed', 1, None),
           10: ('DailyReserveTime', 0, 1439), 11: ('DefaultGold', 0, None),
           12: ('AquariumGoldNotifyTime', 0, 1439)}
# Texts the code formats: id -> (arguments passed, every argument must appear).
FORMAT_ARGS = {2006: (2, True), 2011: (1, True), 2012: (1, True), 2015: (1, True), 2023: (1, False),
               2024: (1, False), 2025: (1, False), 2044: (1, True), 2064: (1, True), 2099: (1, True),
               2113: (1, True), 2121: (1, True), 2182: (2, True), 2183: (1, True), 2519: (1, True)}
AQUARIUM_UID_POOL = 30
AQUARIUM_EARN_MAX = 1.5  # collect x collectTime over the fish's price
CHEST_UID_POOL = 20
QUEST_NAME_MAX = 22  # the HUD's quest mini list cuts longer names

INT32 = (-2 ** 31, 2 ** 31 - 1)
INT64 = (-2 ** 63, 2 ** 63 - 1)
INT_RE = re.compile(r'-?[0-9]+')
FLOAT_RE = re.compile(r'-?[0-9]+(\.[0-9]+)?')


class Row:
    def __init__(self, table, line, rid, values):
        self.table, self.line, self.id, self.v = table, line, rid, values

    def __getitem__(self, key):
        return self.v[key]

    def where(self):
        return '%s.tsv:%d' % (self.table, self.line)


class Checker:
    def __init__(self, folder):
        self.folder = folder
        self.problems = []
        self.tables = {}

    def fail(self, where, message):
        self.problems.append('%s: %s' % (where, message))

    # ------------------------------------------------------------------ reading
    def load_all(self):
        for name in SCHEMAS:
            self.tables[name] = self.load(name)
        extra = sorted(f for f in os.listdir(self.folder)
                       if f.endswith('.tsv') and f[:-4] not in SCHEMAS)
        for f in extra:
            self.fail(f, 'not one of the 24 design tables')

    def load(self, name):
        path = os.path.join(self.folder, name + '.tsv')
        rows = {}
        if not os.path.isfile(path):
            self.fail(name + '.tsv', 'missing')
            return rows
        data = open(path, 'rb').read()
        if data.startswith(b'\xef\xbb\xbf'):
            self.fail(name + '.tsv', 'starts with a byte order mark; save as UTF-8 without BOM')
        if b'\r' in data:
            self.fail(name + '.tsv', 'has CR characters; use LF line ends only')
        try:
            text = data.decode('utf-8')
        except UnicodeDecodeError as e:
            self.fail(name + '.tsv', 'not UTF-8 (%s)' % e)
            return rows
        if not text.endswith('\n'):
            self.fail(name + '.tsv', 'last line has no line break')
        lines = text.lstrip('\ufeff').replace('\r', '').split('\n')
        if lines and lines[-1] == '':
            lines.pop()
        if not lines:
            self.fail(name + '.tsv', 'empty: needs a header line')
            return rows
        schema = SCHEMAS[name]
        if schema is not None and len(lines[0].split('\t')) != len(schema) + 1:
            self.fail('%s.tsv:1' % name, 'header names %d columns, the row reads %d'
                      % (len(lines[0].split('\t')), len(schema) + 1))
        for n, line in enumerate(lines[1:], start=2):
            where = '%s.tsv:%d' % (name, n)
            cells = line.split('\t')
            if len(cells) < 2:
                self.fail(where, 'line with fewer than two cells would be skipped by the loader')
                continue
            rid = self.parse(where, 0, cells[0], 'int')
            if rid is None:
                continue
            if rid <= 0:
                self.fail(where, 'row id %d: ids must be above 0' % rid)
            if rid in rows:
                self.fail(where, 'repeated id %d (first on line %d) aborts the load' % (rid, rows[rid].line))
                continue
            values = self.read_package(where, cells) if schema is None else self.read_cells(where, cells, schema)
            if values is not None:
                rows[rid] = Row(name, n, rid, values)
        return rows

    def read_cells(self, where, cells, schema):
        if len(cells) != len(schema) + 1:
            self.fail(where, '%d cells, the row reads exactly %d' % (len(cells), len(schema) + 1))
            return None
        values = {}
        for col, ((key, kind), cell) in enumerate(zip(schema, cells[1:]), start=1):
            value = self.parse(where, col, cell, kind)
            if value is None:
                return None
            values[key] = value
        return values

    def read_package(self, where, cells):
        count = self.parse(where, 1, cells[1], 'int')
        if count is None:
            return None
        entries, i = [], 2
        for _ in range(max(count, 0)):
            if i >= len(cells):
                self.fail(where, 'count %d needs more cells: reading past the line aborts the load' % count)
                return None
            item = self.parse(where, i, cells[i], 'int')
            i += 1
            if item is None:
                return None
            if item <= 0:
                self.fail(where, 'entry with item id %d adds nothing' % item)
                continue
            if i >= len(cells):
                self.fail(where, 'entry %d has no count cell' % item)
                return None
            amount = self.parse(where, i, cells[i], 'int')
            i += 1
            if amount is None:
                return None
            entries.append((item, amount))
        if i != len(cells):
            self.fail(where, '%d cells after the last entry are not read' % (len(cells) - i))
        return {'count': count, 'entries': entries}

    def parse(self, where, col, cell, kind):
        def bad(what):
            self.fail(where, 'column %d: %r is not %s' % (col, cell, what))
            return None

        if kind == 'text':
            if cell != cell.strip() or cell == '':
                return bad('a trimmed, non-empty text')
            return cell
        if kind in ('int', 'bool', 'flag'):
            if not INT_RE.fullmatch(cell) or not INT32[0] <= int(cell) <= INT32[1]:
                return bad('a 32-bit integer')
            if kind == 'bool' and cell not in ('0', '1'):
                return bad('0 or 1')
            return int(cell) if kind == 'int' else int(cell) > 0
        if kind == 'int64':
            if not INT_RE.fullmatch(cell) or not INT64[0] <= int(cell) <= INT64[1]:
                return bad('a 64-bit integer')
            return int(cell)
        if kind == 'float':
            if not FLOAT_RE.fullmatch(cell):
                return bad('a decimal number (digits, optional point and digits)')
            value = float(cell)
            if abs(value) > 3.4e38:
                return bad('a 32-bit float')
            return value
        if kind == 'ints':
            parts = cell.split(',')
            if not all(INT_RE.fullmatch(p) and INT32[0] <= int(p) <= INT32[1] for p in parts):
                return bad('a comma-separated list of integers')
            return [int(p) for p in parts]
        raise ValueError(kind)

    # ------------------------------------------------------------------ helpers
    def t(self, name):
        return self.tables.get(name, {})

    def ref(self, row, key, table, allow_zero=False):
        value = row[key]
        if allow_zero and value == 0:
            return None
        target = self.t(table).get(value)
        if target is None:
            self.fail(row.where(), '%s %d: no such row in %s' % (key, value, table))
        return target

    def need_rows(self, table, ids, what):
        for i in ids:
            if i not in self.t(table):
                self.fail(table + '.tsv', '%s: row %d is missing' % (what, i))

    def need_range(self, row, key, low, high=None):
        value = row[key]
        if value < low or (high is not None and value > high):
            limit = '%s..%s' % (low, high) if high is not None else 'at least %s' % low
            self.fail(row.where(), '%s %s out of range (%s)' % (key, value, limit))

    def string_ids(self):
        """Every string id a table names, with the arguments its reader formats it with."""
        used = {}
        for r in self.t('FishTable').values():
            used.setdefault(r['nameId'], (0, True))
            used.setdefault(r['descId'], (0, True))
        for r in self.t('MapTable').values():
            used.setdefault(r['mapNameId'], (0, True))
        for r in self.t('OptionItemTable').values():
            used.setdefault(r['nameId'], (0, True))
            # guard and hide-bait descriptions are formatted with the ability value
            used.setdefault(r['descId'], (1, True) if r['eAbilityType'] in (1, 2) else (0, True))
        for r in self.t('BoatTable').values():
            used.setdefault(r['nameId'], (1, False))  # the boat card formats the name with the carry
        for table in ('CrewTable', 'ChestTable'):
            for r in self.t(table).values():
                used.setdefault(r['nameId'], (0, True))
        for r in self.t('QuestTable').values():
            used.setdefault(r['nameId'], (0, True))
            used.setdefault(r['descId'], (0, True))
        for r in self.t('ShopTable').values():
            used.setdefault(r['titleId'], (0, True))
            reward = self.t('RewardTable').get(r['rewardId'])
            gold = reward is not None and reward['rewardType'] == 1
            used.setdefault(r['descId'], (1, True) if gold else (0, True))
        for r in self.t('TutorialTable').values():
            if r['descId'] > 0:
                used.setdefault(r['descId'], (0, True))
        return used

    # ------------------------------------------------------------------ checks
    def check(self):
        self.load_all()
        self.check_strings()
        self.check_resources()
        self.check_common()
        self.check_fish()
        self.check_maps()
        self.check_boats_and_crew()
        self.check_gear()
        self.check_option_items()
        self.check_rewards()
        self.check_chests()
        self.check_quests()
        self.check_ads_and_shop()
        self.check_aquariums()
        self.check_achievements()
        self.check_daily_reserve()
        self.check_tutorials()
        return self.problems

    def check_strings(self):
        strings = self.t('StringTable')
        self.need_rows('StringTable', ESTRING, 'text named by the code')
        self.need_rows('StringTable', TEMPLATE_TEXTS, 'text named by a template')
        self.need_rows('StringTable', sorted(self.string_ids()), 'text named by a table')
        formats = dict(FORMAT_ARGS)
        for sid, expected in self.string_ids().items():
            if sid in formats and formats[sid] != expected:
                self.fail('StringTable.tsv', 'text %d is formatted in two different ways' % sid)
            formats.setdefault(sid, expected)
        for r in strings.values():
            cn, en = r['Cn'], r['En']
            if re.search('[A-Za-z]', cn) and not re.search('[\u3400-\u9fff]', cn):
                self.fail(r.where(), 'Cn text %r has no Chinese characters' % cn)
            args, all_needed = formats.get(r.id, (0, True))
            for lang in LANGUAGES:
                self.check_placeholders(r, lang, r[lang], args, all_needed)

    def check_placeholders(self, row, lang, text, args, all_needed):
        where = '%s (%s)' % (row.where(), lang)
        found, i = set(), 0
        while i < len(text):
            c = text[i]
            if c == '{' and text.startswith('{{', i) or c == '}' and text.startswith('}}', i):
                if args == 0:
                    self.fail(where, 'doubled brace in a text shown unformatted')
                i += 2
                continue
            if c == '}':
                self.fail(where, 'stray "}" breaks formatting')
                return
            if c == '{':
                m = re.match(r'\{([0-9]+)(,-?[0-9]+)?(:[^{}]*)?\}', text[i:])
                if not m:
                    self.fail(where, 'malformed placeholder near %r' % text[i:i + 8])
                    return
                found.add(int(m.group(1)))
                i += m.end()
                continue
            i += 1
        if args == 0 and found:
            self.fail(where, 'placeholder in a text the code shows unformatted')
        elif any(n >= args for n in found):
            self.fail(where, 'placeholder {%d} but the code passes %d argument(s)' % (max(found), args))
        elif all_needed and found != set(range(args)):
            self.fail(where, 'the code passes %d argument(s); use each of {0}..{%d}' % (args, args - 1))

    def check_resources(self):
        self.need_rows('ResourceTable', ERESOURCE, 'resource named by the code')
        for r in self.t('ResourceTable').values():
            for key in ('path', 'fileName'):
                value = r[key]
                if '\\' in value or value.startswith('/') or value.endswith('/') or '..' in value.split('/'):
                    self.fail(r.where(), '%s %r must be a plain relative path with "/"' % (key, value))
            if '/' in r['fileName']:
                self.fail(r.where(), 'fileName %r must not hold a folder' % r['fileName'])

    def check_common(self):
        common = self.t('CommonTable')
        self.need_rows('CommonTable', ECOMMON, 'constant named by the code')
        for r in common.values():
            # The loader converts the cell to int and float in one go: a fraction zeroes both.
            if not INT_RE.fullmatch(r['value']):
                self.fail(r.where(), 'value %r must be a whole number (a fraction reads as 0)' % r['value'])
                continue
            r.v['int'] = int(r['value'])
            if r.id in ECOMMON:
                name, low, high = ECOMMON[r.id]
                if r['int'] < low or (high is not None and r['int'] > high):
                    self.fail(r.where(), '%s %d out of range' % (name, r['int']))
        if 1 in common and common[1].v.get('int', 0) > CHEST_UID_POOL:
            self.fail(common[1].where(), 'MaxChest above the chest uid pool of %d' % CHEST_UID_POOL)

    def common(self, cid):
        row = self.t('CommonTable').get(cid)
        return row.v.get('int') if row else None

    def check_fish(self):
        fish = self.t('FishTable')
        rods = self.t('RodTable')
        max_power = max((r['power'] for r in rods.values()), default=0)
        if len(fish) < 30:
            self.fail('FishTable.tsv', 'only %d fish; a real game needs 30 or more' % len(fish))
        pools = {}
        for r in fish.values():
            self.need_range(r, 'eSizeType', 1, 4)
            self.need_range(r, 'fishType', 1, 4)
            self.need_range(r, 'power', 0.001)
            self.need_range(r, 'price', 1)
            self.need_range(r, 'collect', 0)
            self.need_range(r, 'collectTime', 1)
            res = self.ref(r, 'resId', 'ResourceTable')
            if res is not None:
                pool = res['fileName']
                if pool in pools and fish[pools[pool]]['resId'] != r['resId']:
                    self.fail(r.where(), 'template file name %r also used by fish %d: aquarium pools are '
                                         'named by file name' % (pool, pools[pool]))
                pools.setdefault(pool, r.id)
            # a placed fish earns this per feeding and then still sells at full price
            earned = r['collect'] * r['collectTime']
            if earned > AQUARIUM_EARN_MAX * r['price']:
                self.fail(r.where(), 'earns %g in the aquarium per feeding, above %g x its price %d'
                          % (earned, AQUARIUM_EARN_MAX, r['price']))
            if r['power'] > max_power:
                self.fail(r.where(), 'power %g above the strongest rod (%g): never catchable'
                          % (r['power'], max_power))
        active = [r for r in fish.values() if r['active']]
        for key, values, what in (('eSizeType', range(1, 5), 'size class'), ('fishType', range(1, 5), 'fish type')):
            for v in values:
                if not any(r[key] == v for r in active):
                    self.fail('FishTable.tsv', 'no active fish of %s %d' % (what, v))
        first_rod = rods.get(1)
        if first_rod and not any(r['eSizeType'] == 1 and r['power'] <= first_rod['power'] for r in active):
            self.fail('FishTable.tsv', 'no Small fish catchable with the starting rod and no bait')

    def check_maps(self):
        maps = self.t('MapTable')
        self.need_rows('MapTable', [1], 'a new player starts on')
        if len(maps) < 3:
            self.fail('MapTable.tsv', 'only %d maps; a real game needs 3 or more' % len(maps))
        for r in maps.values():
            for key in ('fishMapResId', 'bgMapResId', 'dayResId', 'bgmResId'):
                self.ref(r, key, 'ResourceTable')
            self.ref(r, 'openConditionFishId', 'FishTable')
            self.need_range(r, 'price', 0)
            self.need_range(r, 'dayEvaluate', 0, 1)
        if 1 in maps and not maps[1]['active']:
            self.fail(maps[1].where(), 'map 1 must be active')

    def check_rising_prices(self, table, what):
        rows = [self.t(table)[i] for i in sorted(self.t(table))]
        for a, b in zip(rows, rows[1:]):
            if b['price'] <= a['price']:
                self.fail(b.where(), '%s price %d not above the previous %d' % (what, b['price'], a['price']))

    def check_boats_and_crew(self):
        boats, crew = self.t('BoatTable'), self.t('CrewTable')
        self.need_rows('BoatTable', [1], 'a new player owns and equips')
        self.need_rows('CrewTable', [1], 'a new player owns and equips')
        for table, rows in (('BoatTable', boats), ('CrewTable', crew)):
            if len(rows) < 4:
                self.fail(table + '.tsv', 'only %d rows; the game needs at least 4' % len(rows))
            for r in rows.values():
                self.ref(r, 'resId', 'ResourceTable')
                self.need_range(r, 'price', 0)
        self.check_rising_prices('BoatTable', 'boat')
        self.check_rising_prices('CrewTable', 'crew')
        scale = {'move': self.common(6), 'carry': self.common(7), 'speed': self.common(8)}
        for r in boats.values():
            for key in ('speed', 'carry', 'move'):
                self.need_range(r, key, 1)
                if scale[key] is not None and r[key] > scale[key]:
                    self.fail(r.where(), '%s %g above the gauge scale in the Common table (%d)'
                              % (key, r[key], scale[key]))
        for r in crew.values():
            self.need_range(r, 'goldBonusRate', 0, 10)
            self.check_percent(r, 'goldBonusRate')

    def check_percent(self, row, key):
        """The windows print value x 100 in single precision; keep it a whole number there."""
        f32 = lambda x: struct.unpack('f', struct.pack('f', x))[0]
        shown = f32(f32(row[key]) * 100.0)
        if shown != round(shown):
            self.fail(row.where(), '%s %g shows as %r%% in single precision; pick another value'
                      % (key, row[key], shown))

    def check_gear(self):
        for table, key in (('RodTable', 'power'), ('ReelTable', 'lengthPercent'), ('FishLineTable', 'length')):
            rows = self.t(table)
            self.need_rows(table, [1], 'a new player starts on')
            ids = sorted(rows)
            if ids != list(range(1, len(ids) + 1)):
                self.fail(table + '.tsv', 'ids must run 1..N without gaps (the part caps ids at the row count)')
            if len(ids) < 10:
                self.fail(table + '.tsv', 'only %d levels; the game needs at least 10' % len(ids))
            for i in ids:
                r = rows[i]
                last = i == ids[-1]
                if r['nextId'] != (0 if last else i + 1):
                    self.fail(r.where(), 'nextId %d: the chain is id + 1, and 0 at the end' % r['nextId'])
                if r['level'] != i:
                    self.fail(r.where(), 'level %d differs from the id' % r['level'])
                if not last and r['upgradePrice'] <= 0:
                    self.fail(r.where(), 'upgradePrice must be above 0 below the last level')
                if i > 1 and r[key] <= rows[i - 1][key]:
                    self.fail(r.where(), '%s %g does not rise over level %d' % (key, r[key], i - 1))
                if i > 1 and not last and r['upgradePrice'] < rows[i - 1]['upgradePrice']:
                    self.fail(r.where(), 'upgradePrice falls below the previous level')
                if table == 'ReelTable':
                    self.check_percent(r, key)

    def check_option_items(self):
        items = self.t('OptionItemTable')
        for r in items.values():
            self.ref(r, 'resId', 'ResourceTable')
            self.need_range(r, 'price', 1)
            self.need_range(r, 'maxCount', 1)
            # ability Fish (4) gets no shop card and nothing uses it
            self.need_range(r, 'eAbilityType', 1, 3)
            if r['abilityValue'] != int(r['abilityValue']):
                self.fail(r.where(), 'abilityValue %g: the shop shows it truncated' % r['abilityValue'])
            if r['eAbilityType'] == 3:
                self.need_range(r, 'abilityValue', 1, 4)
            else:
                self.need_range(r, 'abilityValue', 1)

    def check_rewards(self):
        for r in self.t('RewardTable').values():
            kind = r['rewardType']
            self.need_range(r, 'rewardType', 1, 4)
            if kind == 1 and not 0 < r['minCount'] <= r['maxCount']:
                self.fail(r.where(), 'gold reward needs 0 < minCount <= maxCount')
            if kind == 2 or r['optionItemId'] != 0:
                self.ref(r, 'optionItemId', 'OptionItemTable')
            if kind == 4 or r['rewardPackageId'] != 0:
                self.ref(r, 'rewardPackageId', 'RewardPackageTable')
        for p in self.t('RewardPackageTable').values():
            if not p['entries']:
                self.fail(p.where(), 'package without entries')
            for item, amount in p['entries']:
                reward = self.t('RewardTable').get(item)
                if reward is None:
                    self.fail(p.where(), 'entry %d: no such row in RewardTable' % item)
                elif reward['rewardType'] not in (1, 3):
                    self.fail(p.where(), 'entry %d: a package grants only gold and no-ads rewards' % item)
                if amount <= 0:
                    self.fail(p.where(), 'entry %d: count must be above 0' % item)

    def check_chests(self):
        chests = self.t('ChestTable')
        self.need_rows('ChestTable', [1, 2], 'silver and gold chests')
        for r in chests.values():
            self.need_range(r, 'chestType', 1, 2)
            self.need_range(r, 'notificatorTemplateIndex', 0)
            self.ref(r, 'resId', 'ResourceTable')
            reward = self.ref(r, 'rewardId', 'RewardTable')
            if reward is not None and reward['rewardType'] not in (1, 2):
                self.fail(r.where(), 'a chest grants gold or an option item only')

    def check_quests(self):
        quests, fish, maps = self.t('QuestTable'), self.t('FishTable'), self.t('MapTable')
        strings = self.t('StringTable')
        self.need_rows('QuestTable', [1], 'both quest slots of a new player start on')
        for r in quests.values():
            ids = [r['fishId1'], r['fishId2'], r['fishId3']]
            if len(set(ids)) != 3 or min(ids) <= 0:
                self.fail(r.where(), 'needs three distinct fish, or it can never complete')
            for key in ('fishId1', 'fishId2', 'fishId3'):
                self.ref(r, key, 'FishTable')
            self.ref(r, 'mapId', 'MapTable')
            self.need_range(r, 'eQuestSlot', 0, 1)
            self.need_range(r, 'reward', 1)
            name = strings.get(r['nameId'])
            for lang in (LANGUAGES if name else []):
                units = len(name[lang].encode('utf-16-le')) // 2
                if units > QUEST_NAME_MAX:
                    self.fail(r.where(), 'quest name (%s) is %d characters; the HUD cuts above %d'
                              % (lang, units, QUEST_NAME_MAX))
        for m in sorted(maps):
            for slot, what in ((0, 'Normal'), (1, 'Hard')):
                if maps[m]['active'] and not any(q['mapId'] == m and q['eQuestSlot'] == slot
                                                 for q in quests.values()):
                    self.fail('QuestTable.tsv', 'map %d has no %s quest to draw' % (m, what))
        first, rod = quests.get(1), self.t('RodTable').get(1)
        if first and rod:
            for key in ('fishId1', 'fishId2', 'fishId3'):
                f = fish.get(first[key])
                if f and (f['eSizeType'] != 1 or f['power'] > rod['power']):
                    self.fail(first.where(), 'quest 1 fish %d is not catchable with the starting rod and '
                                             'no bait' % f.id)
            if first['mapId'] != 1:
                self.fail(first.where(), 'quest 1 must lie on map 1')

    def check_ads_and_shop(self):
        self.need_rows('AdsSystemTable', EADS_SYSTEM, 'advertisement offer named by the code')
        for r in self.t('AdsIdTable').values():
            self.need_range(r, 'com', 1, 5)
            self.need_range(r, 'device', 1, 2)
            self.need_range(r, 'unit', 1, 3)
            self.need_range(r, 'unitIndex', 0)
        for r in self.t('AdsSystemTable').values():
            self.need_range(r, 'adsUnit', 1, 3)
            self.need_range(r, 'intervalTime', 0)
            self.need_range(r, 'active', 0, 1)
            self.need_range(r, 'isAffectNoAds', 0, 1)
            self.ref(r, 'rewardId', 'RewardTable', allow_zero=True)
        free = self.t('AdsSystemTable').get(2)
        if free is not None:
            reward = self.ref(free, 'rewardId', 'RewardTable')
            if reward is not None and reward['rewardType'] != 1:
                self.fail(free.where(), 'the free-gold offer (row 2) needs a gold reward')
        seen = {}
        for r in self.t('InAppTable').values():
            self.ref(r, 'rewardId', 'RewardTable')
            self.need_range(r, 'onlyOnce', 0, 1)
            if r['googleProductId'] in seen:
                self.fail(r.where(), 'product id also on row %d' % seen[r['googleProductId']])
            seen.setdefault(r['googleProductId'], r.id)
        for r in self.t('ShopTable').values():
            self.need_range(r, 'templateIndex', 0)
            self.need_range(r, 'priceType', 1, 3)
            self.ref(r, 'rewardId', 'RewardTable')
            self.ref(r, 'adsSystemId', 'AdsSystemTable', allow_zero=r['priceType'] != 2)
            self.ref(r, 'inAppId', 'InAppTable', allow_zero=r['priceType'] != 3)

    def check_aquariums(self):
        aquariums, slots = self.t('AquariumTable'), self.t('AquariumSlotTable')
        self.need_rows('AquariumTable', [1], 'the aquarium scene shows')
        ids = sorted(slots)
        if not ids or ids != list(range(1, len(ids) + 1)):
            self.fail('AquariumSlotTable.tsv', 'slot ids must run 1, 2, 3 ... without gaps')
        if len(aquariums) * len(slots) > AQUARIUM_UID_POOL:
            self.fail('AquariumSlotTable.tsv', '%d aquariums x %d slots exceed the fish uid pool of %d'
                      % (len(aquariums), len(slots), AQUARIUM_UID_POOL))
        for r in aquariums.values():
            self.ref(r, 'bgMapResId', 'ResourceTable')
            self.need_range(r, 'maxSafeGold', 1)
            self.need_range(r, 'feedTime', 1)
            for sid in r['defaultSlotIds']:
                if sid not in slots:
                    self.fail(r.where(), 'default slot %d is not in AquariumSlotTable' % sid)
            if len(set(r['defaultSlotIds'])) != len(r['defaultSlotIds']):
                self.fail(r.where(), 'a default slot is listed twice')
        video = [i for i in ids[:-1] if slots[i]['priceType'] == 2]
        for i in ids[:-1]:
            if slots[i]['priceType'] == 1 and video and video[0] < i:
                self.fail(slots[i].where(), 'gold slot after the video slot of row %d: a player who watches '
                                            'no video can never buy it' % video[0])
                break
        for i in ids:
            r = slots[i]
            # buying the next slot reads the row whose id is the number of slots owned; the last is never read
            self.need_range(r, 'priceType', 1, 2)
            if r['priceType'] == 1 and i != ids[-1] and r['price'] <= 0:
                self.fail(r.where(), 'a gold slot needs a price above 0')

    def check_achievements(self):
        seen = {}
        for r in self.t('AchievementsTable').values():
            self.need_range(r, 'achievementType', 1, 2)
            self.need_range(r, 'value', 0)
            if r['achievementType'] == 2:
                self.ref(r, 'value', 'FishTable')
            if r['achievementId'] in seen:
                self.fail(r.where(), 'achievement id also on row %d' % seen[r['achievementId']])
            seen.setdefault(r['achievementId'], r.id)

    def check_daily_reserve(self):
        rows = self.t('DailyReserveTable')
        self.need_rows('DailyReserveTable', [1], 'the gift chain starts on')
        ids = sorted(rows)
        if ids != list(range(1, len(ids) + 1)):
            self.fail('DailyReserveTable.tsv', 'ids must run 1..N without gaps')
        for i in ids:
            r = rows[i]
            if r['nextId'] != (0 if i == ids[-1] else i + 1):
                self.fail(r.where(), 'nextId %d: the chain is id + 1, and 0 at the end' % r['nextId'])
            reward = self.ref(r, 'rewardId', 'RewardTable')
            if reward is not None and reward['rewardType'] != 1:
                self.fail(r.where(), 'the daily gift window grants gold rewards only')

    def check_tutorials(self):
        rows = self.t('TutorialTable')
        self.need_rows('TutorialTable', ETUTORIAL, 'step named by the code')
        for r in rows.values():
            for key in ('openDelayTime', 'fadeOpenTime', 'fadeCloseTime', 'closeDelayTime'):
                self.need_range(r, key, 0, 10)
            if r['nextId'] > 0:
                self.ref(r, 'nextId', 'TutorialTable')
            # walk the chain: the loader of cleared steps follows nextId until it ends
            seen, step = set(), r
            while step is not None and step['nextId'] > 0:
                if step.id in seen:
                    self.fail(r.where(), 'nextId chain loops')
                    break
                seen.add(step.id)
                step = rows.get(step['nextId'])


def main():
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'content', 'Resources', 'Table')
    folder = sys.argv[1] if len(sys.argv) > 1 else default
    checker = Checker(os.path.normpath(folder))
    problems = checker.check()
    for p in problems:
        print(p)
    if problems:
        print('%d problem(s) in %s' % (len(problems), folder))
        return 1
    t = checker.tables
    print('OK: %d tables, %d strings, %d fish, %d maps, %d quests, %d resources' % (
        len(t), len(t['StringTable']), len(t['FishTable']), len(t['MapTable']), len(t['QuestTable']),
        len(t['ResourceTable'])))
    return 0


if __name__ == '__main__':
    sys.exit(main())
