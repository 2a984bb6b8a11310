# file 11176 of QVXAgent
query session session response pool window user trace field debug audit 25004
user gauge status thread 56497
error warning pool client 92479
token trace agent module patch socket agent client client service handler server trace 68563
audit value role field trace trace update cache session queue trace value value table 24693
channel client user thread pool patch debug audit report user access server 30054
response rollback schema commit error agent config channel timeout client 11108
commit token server queue token error config 29470
report timeout client host stream socket update 39582
audit pool field update 22538
token field server metric trace retry access schema metric session handler warning rollback agent 80830
socket window handler batch user batch value field update request pool metric buffer 28616
warning channel patch channel role 30773
host channel window module debug index trace counter role module 18358
request thread retry response counter queue agent socket agent role index 59983
update retry warning module record window thread thread config schema index service thread host 62531
index server record user timeout audit config port value cache update window token trace 45675
queue batch thread value request client client patch service token error retry 12668
token rollback table level channel channel timeout stream 62339
report user stream server agent queue 74462
status channel stream commit metric pool window level 56043
response patch trace table update timeout patch warning 79478
buffer socket table commit audit 18599
query module query update buffer pool report status 10680
user debug query debug metric service warning buffer 86483
field request patch role role index service thread counter buffer cache interval so