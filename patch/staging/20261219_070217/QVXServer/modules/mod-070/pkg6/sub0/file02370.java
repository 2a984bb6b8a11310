# file 2370 of QVXServer
98
host counter session error warning buffer report response module status batch window window session 50144
server audit commit update rollback token value status report query socket counter value schema 69192
commit value trace agent stream counter access 23769
value retry client module retry update trace commit stream agent agent pool update 73003
socket query field record warning client table index session agent record response warning 53514
server warning counter counter module query value 74371
value client cache record table pool query host error channel retry 23322
value channel queue buffer query stream gauge debug audit handler 13575
user commit counter token trace commit socket handler commit record request 93993
timeout host server value agent stream table schema thread status queue channel config server 42908
user patch level rollback service service level thread trace update buffer 73586
user table index stream rollback gauge access commit status value batch service cache 29489
request table handler port agent buffer handler session 66691
rollback record session cache trace error debug stream timeout rollback metric 82473
audit query server token