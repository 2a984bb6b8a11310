# file 3060 of QVXServer
pool socket cache index debug config role index status user update 63059
role window request commit buffer 15675
audit channel server commit 78717
index timeout server buffer audit port buffer cache handler channel 2127
role commit client counter commit trace role pool report warning report level response 57587
host request queue metric access metric response value schema 96504
patch server user response role config error pool channel buffer report 86182
warning metric debug server index value client 91693
module report retry thread value batch channel query handler 43828
access timeout client server socket service queue 22358
batch pool index retry 30159
index service audit role handler query session commit 11196
config commit request status warning gauge window access 79310
stream counter module error buffer 77998
session service server field query socket stream token 27508
status handler socket batch retry thread debug trace error metric commit access 54901
field pool session rollback index cache 43473
audit schema token role schema error patch timeout 4624
value buffer counter status response agent counter interval value service stream field record host 22631
index patch gauge request gauge access error channel host report 96467
user level user table agent batch module buffer table warning socket counter 38747
query audit window agent query 