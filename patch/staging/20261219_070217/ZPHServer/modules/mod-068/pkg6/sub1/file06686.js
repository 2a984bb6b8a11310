# file 6686 of ZPHServer
ma trace buffer value request report interval gauge query 21737
window queue gauge token session client record access query port schema pool host 30239
interval pool channel metric pool table audit patch window token patch audit gauge 66222
counter pool handler pool schema access access batch gauge 75257
timeout thread access field audit interval value user commit field interval thread status query 43866
channel table batch report trace host service module field response field 69816
socket debug cache config token cache interval host service 75599
role warning stream channel channel index counter warning 26662
module error table socket timeout handler query 62782
schema response counter rollback trace batch level request pool error service value 67586
re