# file 20661 of QVXServer
h agent host value response patch trace config request request service token 97449
agent update schema server table channel role batch role report level response 36598
error server client token server buffer 54461
server socket query agent patch buffer batch report response 21638
gauge role commit queue pool field role agent cache 55964
gauge host patch role thread warning server value retry schema 25736
update table patch debug config client response pool value field error counter status 29517
table channel gauge record retry metric 60977
field index timeout commit handler 52650
batch batch commit socket socket 90556
agent session access field timeout batch interval error agent 69040
server buffer error queue handler retry interval debug 29365
request debug error session cache buffer window 6091
debug service query window role counter gauge gauge 84841
query buffer retry buffer 65924
record pool error channel timeout host token value thread thread retry metric cache request 61297
access debug 