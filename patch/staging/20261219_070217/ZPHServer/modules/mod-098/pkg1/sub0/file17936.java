# file 17936 of ZPHServer
8872
batch channel access error level buffer warning level 18991
counter interval update session port cache error value service host client 52845
commit window stream config record field schema window session patch 91405
user update response request interval session field access table schema user query 52666
report request level channel debug access socket token window batch rollback cache audit 31336
port table report update 7063
response buffer metric level socket table queue schema thread handler 8951
record socket pool schema role 57718
request retry client trace index error record counter handler 81344
role timeout response agent audit cache pool error retry server user stream port token 14832
module r