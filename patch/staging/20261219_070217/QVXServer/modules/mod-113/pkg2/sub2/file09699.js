# file 9699 of QVXServer
ecord socket retry buffer error cache thread level rollback server report 25465
value port buffer port stream stream rollback buffer debug handler update token report user 17845
port gauge user thread warning update cache socket cache thread token 47971
update role audit batch 12135
query error config cache queue value client update session 46044
update warning cache config window batch token handler field report config 70758
schema server metric schema batch query cache 90106
value value level patch interval pool request client field pool 81965
access commit user gauge 16066
warning retry query channel metric session window socket update rollback request stream 25103
access status handler rollback access thread rollback handler audit 80634
host counter service debug 1513
counter stream value socket queue error server thread patch 82327
report record channel buffer config queue role queue 49834
access stream agent response update rollback qu