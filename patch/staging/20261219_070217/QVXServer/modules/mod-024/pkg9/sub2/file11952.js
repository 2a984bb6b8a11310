# file 11952 of QVXServer
 session window retry stream role module 37886
server queue record port response pool user timeout audit service warning schema 83743
audit retry agent index record timeout error agent schema 10108
audit retry pool audit port socket agent 8353
index metric service debug user metric module update handler update user gauge 54367
port schema commit session role thread table config user field role report request index 53656
channel thread field retry 77661
request batch user status queue field 47195
session port token value status service audit index table 17190
pool level schema level pool token thread patch warning 19374
module agent buffer update 94984
thread record request response field socket thread user query report user value 21239
batch field index stream value cache pool patch timeout field index 85992
buffer schema host field buffer client schema warning session level metric batch audit level 46358
role retry port server token retry module handler timeout queue level field 25762
handler interval pool cache request status commit metric agent 15957
record module error window audit counter response window cache user queue queue commit table 4112
response patch thread audit gauge request module status token agent rollback retry port 58143
w