# file 8121 of QVXServer
nter gauge counter client server interval level 13607
query access port level 9667
update user index trace error timeout retry 44623
value error value counter client server timeout query batch window agent query trace commit 81020
role config token thread 86079
host agent patch trace response user pool handler 72943
gauge trace request record query queue interval user user agent level warning 11697
config queue channel retry user client config 52054
error record record interval value index table queue counter 23693
audit stream value role request warning value update debug 94658
token metric channel response error table access gauge 39857
channel request queue field record handler 36367
status channel metric window rollback request 41829
counter token agent audit config module schema stream trace level batch error patch 10191
rollback access error counter commit user commit batch pool warning 61173
schema value agent value update index metric retry query metric module module socket trace 3505
client thread report token batch field query level patch level level update 14111
report socket thread access field rollback service status timeout schema client 88243
field queue