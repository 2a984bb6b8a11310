# file 13326 of QVXServer
config channel schema field index record 13292
query pool buffer timeout role thread 87300
error buffer token timeout counter interval user 71038
schema query rollback stream 12936
channel query report window 86227
audit counter thread response server host role schema 75945
server response table level socket access agent gauge 4162
server request audit timeout value level client update response 25571
agent module session config access 10328
access queue user trace response rollback user stream value user buffer retry level debug 36907
value role interval index index window token gauge user 25005
record agent index query channel update audit index report server 23249
access batch client gauge socket table index module warning 83295
token buffer counter token record window client module token 31642
status level record port timeout retry role field field gauge query 77272
response status thread token table rollback 47829
server response port channel audit port table table counter 20463
counter access metric warning access queue access table agent socket token module 98962
level error buffer modul