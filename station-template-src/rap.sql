-- The price list "rap.mdb" of the template: made-up prices for trying the
-- price window, not a real list. build-template.py turns this into the
-- SQLite file. A list shows its table's rows in table order; a row's
-- position from 0 is its code.
--
-- rap1: the list price per carat, in hundreds, by key
--   Counter = shape + 7 x colour + 77 x clarity + 847 x weight range + 1.
CREATE TABLE shape(shape TEXT);
INSERT INTO shape VALUES ('ROUND'), ('PEAR'), ('FANCY');

CREATE TABLE color(color TEXT);
INSERT INTO color VALUES ('D'), ('E'), ('F'), ('G'), ('H'), ('I'), ('J'), ('K'), ('L'), ('M'), ('N');

CREATE TABLE grade(grade TEXT);
INSERT INTO grade VALUES ('IF'), ('VVS1'), ('VVS2'), ('VS1'), ('VS2'), ('SI1'), ('SI2'), ('SI3'), ('I1'), ('I2'), ('I3');

CREATE TABLE cut(cut TEXT);
INSERT INTO cut VALUES ('EXCELLENT'), ('VERY GOOD'), ('GOOD'), ('FAIR'), ('POOR');

CREATE TABLE wts(wts TEXT);
INSERT INTO wts VALUES ('0.01-0.03'), ('0.04-0.07'), ('0.08-0.14'), ('0.15-0.17'), ('0.18-0.22'), ('0.23-0.29'),
  ('0.30-0.37'), ('0.38-0.45'), ('0.46-0.49'), ('0.50-0.69'), ('0.70-0.89'), ('0.90-0.99'), ('1.00-1.49'),
  ('1.50-1.99'), ('2.00-2.99'), ('3.00-3.99'), ('4.00-4.99'), ('5.00-5.99');

CREATE TABLE rap1(Counter INTEGER PRIMARY KEY, "value" REAL);
-- Dearer with weight, cheaper down the colours and clarities; fancy shapes
-- a little below round.
WITH RECURSIVE seq(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM seq WHERE i < 17)
INSERT INTO rap1(Counter, "value")
SELECT s.i + 7 * c.i + 77 * g.i + 847 * w.i + 1,
       round((4 + 0.9 * w.i * w.i) * (1 - 0.055 * c.i) * (1 - 0.06 * g.i) * (1 - 0.1 * s.i), 1)
FROM seq s, seq c, seq g, seq w
WHERE s.i < 3 AND c.i < 11 AND g.i < 11 AND w.i < 18
ORDER BY 1;
